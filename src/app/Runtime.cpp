/*
 * Builds a game from its settings, steps it frame by frame and takes it down. Create brings up the
 * engine, the store, the render quality and the window in that order, then hands the engine its
 * modules and registers the scenes last. Runtime keeps the store, window and engine itself, while
 * its recording, script and autopilot pointers only look into objects the modules own. Frame then
 * feeds the engine either a fixed step or the measured time.
 */
#include "app/Runtime.h"

#include <iostream>

#include "app/Autopilot.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Quality.h"
#include "host/DesktopAnswers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixerBackend.h"
#include "platform/core/Log.h"
#include "platform/gui/GuiModule.h"
#include "platform/hostbridge/DesktopHost.h"
#include "platform/hostbridge/HostModule.h"
#include "platform/hostbridge/RecordingHost.h"
#include "platform/input/LayeredInputSource.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/TweenModule.h"
#include "scenes/Scenes.h"
#include "state/ResetList.h"

namespace app {

// Call it before SDL starts video or audio, since SDL reads the driver names when it initializes
// those. The final 1 makes these values replace drivers already set in the environment.
RuntimeSettings OffscreenWindowSettings(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    RuntimeSettings settings;
    settings.headless = false;
    settings.realTime = false;  // the same frames however loaded the machine is
    settings.recordHost = true;
    settings.windowWidth = width;
    settings.windowHeight = height;
    return settings;
}

Runtime::Runtime(const RuntimeSettings& settings) : settings_(settings) {}

sk::Result<std::unique_ptr<Runtime>> Runtime::Create(const RuntimeSettings& settings) {
    // The constructor is private, out of make_unique's reach.
    std::unique_ptr<Runtime> rt(new Runtime(settings));
    state::InstallResetList();
    rt->engine_ = std::make_unique<sk::Engine>();  // first: the window's screen and the store bind to it
    sk::Engine& engine = *rt->engine_;
    // On a fixed clock a background load ends on a fixed frame, so the run is the same every time; on the
    // wall clock it ends as soon as it is ready.
    engine.WaitForPreparations(settings.headless || !settings.realTime);
    rt->store_ = settings.dataDir.empty() ? sk::SettingsStore::OpenInMemory()
                                          : sk::SettingsStore::Open(settings.dataDir + "/settings.db");
    sk::PlayerPrefs::Use(rt->store_.get());
    // Before the renderer: its shaders are built for the quality.
    sk::RenderSettings::quality = ChooseQuality(settings.quality, *rt->store_);
    if (!settings.headless) {
        sk::WindowSettings window;
        window.width = settings.windowWidth;
        window.height = settings.windowHeight;
        window.vsync = settings.vsync;
        window.fitDisplay = settings.fitWindow;
        auto opened = sk::Window::Create(window);
        if (!opened) return sk::Fail(opened.Error() + "; run with --headless");
        rt->window_ = std::move(*opened);
    }
    std::unique_ptr<sk::Host> host;
    if (settings.recordHost) {
        auto recording = std::make_unique<sk::RecordingHost>();
        // Taken before the move gives the object away; it still points at the recorder when
        // DesktopAnswers wraps the host below.
        rt->recording_ = recording.get();
        host = std::move(recording);
    } else {
        host = std::make_unique<sk::DesktopHost>(settings.hostLog);
    }
    // A desktop host is wrapped in every run, a recording one only on request, so
    // OffscreenWindowSettings leaves its recorder bare.
    if (!settings.recordHost || settings.answerRecordedHost)
        host = std::make_unique<host::DesktopAnswers>(
            std::move(host), host::DesktopAnswerSettings{settings.channelFile, "", settings.adFeedUrl});
    engine.AddModule(std::make_unique<sk::HostModule>(std::move(host)));

    // The window's input first, then a script's over it, then the autopilot's over both.
    auto layers = std::make_unique<sk::LayeredInputSource>();
    if (!settings.headless) layers->Add(std::make_unique<sk::SdlInputSource>());
    // A headless run has no window input, so it gets the scripted source even when `scripted` is
    // false.
    if (settings.headless || settings.scripted) {
        auto scripted = std::make_unique<sk::ScriptedInput>();
        rt->scripted_ = scripted.get();
        layers->Add(std::move(scripted));
    }
    if (settings.autopilot) {
        auto pilot = std::make_unique<Autopilot>(std::cout);
        rt->pilot_ = pilot.get();
        layers->Add(std::move(pilot));
    }
    engine.AddModule(std::make_unique<sk::InputModule>(std::move(layers)));
    engine.AddModule(std::make_unique<sk::PhysicsWorld>());
    engine.AddModule(std::make_unique<sk::TweenModule>());
    std::unique_ptr<sk::AudioBackend> audio;
    if (!settings.headless) {
        // A mixer that cannot be opened does not stop the game: `audio` stays null and the silent
        // backend below takes over, as it does for headless runs.
        auto mixer = sk::MixerBackend::Create();
        if (mixer)
            audio = std::move(*mixer);
        else
            sk::log::Warn("{}; playing on without sound", mixer.Error());
    }
    if (!audio) audio = std::make_unique<sk::NullAudioBackend>();
    engine.AddModule(std::make_unique<sk::AudioModule>(std::move(audio)));
    if (settings.headless)
        engine.AddModule(std::make_unique<sk::RenderModule>());
    else
        engine.AddModule(std::make_unique<sk::RenderModule>(*rt->window_));
    engine.AddModule(std::make_unique<sk::GuiModule>());
    scenes::RegisterAll(engine);
    return rt;
}

Runtime::~Runtime() {
    // The store is a member destroyed after this body, so it outlives both.
    engine_.reset();  // objects first: their hooks may still use the store and the window
    window_.reset();
}

void Runtime::Frame() {
    if (settings_.headless || !settings_.realTime) {
        engine_->RunFrame(settings_.frameSeconds);
        return;
    }
    // In a window the clock follows real time; vsync in the renderer's present paces the loop.
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // A negative lastFrameTime_ means no frame has run, so the first step is frameSeconds and not
    // the time since the clock's epoch. Both times stay double until subtracted: near 100000 s a
    // float moves in steps of about 0.008 s, half a frame at 60 fps.
    const double elapsed = lastFrameTime_ < 0.0 ? settings_.frameSeconds : now - lastFrameTime_;
    lastFrameTime_ = now;
    engine_->RunFrame(static_cast<float>(elapsed));
}

// When this fails, `written` is dropped uncalled, so the caller must look at the returned status.
// Success only means the request was handed to the renderer.
sk::Status Runtime::RequestScreenshot(const std::string& path,
                                      std::function<void(const sk::Status&)> written) {
    sk::RenderModule* render = engine_->GetModule<sk::RenderModule>();
    if (!render || render->Headless())
        return sk::Fail(
            "--screenshot needs a window: run without --headless (under xvfb-run, or with "
            "SDL_VIDEODRIVER=offscreen)");
    render->RequestScreenshot(path, std::move(written));
    return sk::Success();
}

int Runtime::FrameCount() const {
    return engine_->Clock().frameCount;
}

}  // namespace app
