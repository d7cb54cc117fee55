#include "app/Runtime.h"

#include <cstdlib>
#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/hostbridge/DesktopHost.h"
#include "platform/hostbridge/HostBridge.h"
#include "platform/hostbridge/RecordingHost.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace app {

Runtime::Runtime(const RuntimeSettings& settings) : settings_(settings) {}

std::unique_ptr<Runtime> Runtime::Create(const RuntimeSettings& settings, std::string& error) {
    std::unique_ptr<Runtime> rt(new Runtime(settings));
    if (!settings.headless) {
        error = "windowed play is not available in this build yet; use --headless";
        return nullptr;
    }
    rt->store_ = settings.dataDir.empty() ? sk::SettingsStore::OpenInMemory()
                                          : sk::SettingsStore::Open(settings.dataDir + "/settings.db");
    sk::PlayerPrefs::Use(rt->store_.get());
    if (settings.recordHost) {
        auto recording = std::make_unique<sk::RecordingHost>();
        rt->recording_ = recording.get();
        rt->host_ = std::move(recording);
    } else {
        rt->host_ = std::make_unique<sk::DesktopHost>(settings.hostLog);
    }
    sk::HostBridge::Set(rt->host_.get());
    StaticVariables::ResetForNewProcess();

    rt->engine_ = std::make_unique<sk::Engine>();
    sk::Engine& engine = *rt->engine_;
    auto scripted = std::make_unique<sk::ScriptedInput>();
    rt->scripted_ = scripted.get();
    engine.AddModule(std::make_unique<sk::InputModule>(std::move(scripted)));
    engine.AddModule(std::make_unique<sk::PhysicsWorld>());
    engine.AddModule(std::make_unique<sk::TweenModule>());
    engine.AddModule(std::make_unique<sk::AudioModule>(std::make_unique<sk::NullAudioBackend>()));
    engine.AddModule(std::make_unique<sk::RenderModule>());
    scenes::RegisterAll(engine);
    return rt;
}

Runtime::~Runtime() {
    engine_.reset();  // objects first: their hooks may still use the store and the host
    sk::HostBridge::Set(nullptr);
    sk::PlayerPrefs::Use(nullptr);
}

void Runtime::Frame() { engine_->RunFrame(settings_.frameSeconds); }

int Runtime::FrameCount() const { return engine_->Clock().frameCount; }


}  // namespace app
