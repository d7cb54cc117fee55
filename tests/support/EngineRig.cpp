/*
 * Assembles a test engine from the modules whose flags are set, and steps it by hand. Each module
 * is handed over to the engine and the rig keeps a raw pointer to it, which stays null when its
 * flag is off.
 */
#include "support/EngineRig.h"

#include "platform/gui/GuiModule.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderModule.h"
#include "platform/tween/TweenModule.h"
#include "state/ResetList.h"

namespace test {

namespace {
std::unique_ptr<sk::Engine> NewEngine() {
    // Installed first, so the reset list is in place when the engine's constructor runs.
    state::InstallResetList();
    return std::make_unique<sk::Engine>();
}
}  // namespace

EngineRig::EngineRig(RigModules modules) : engine(NewEngine()) {
    if (modules.input) {
        auto source = std::make_unique<sk::ScriptedInput>();
        // Taken before the move, which leaves `source` empty; the input module then holds the
        // object.
        input = source.get();
        engine->AddModule(std::make_unique<sk::InputModule>(std::move(source)));
    }
    if (modules.physics) world = engine->AddModule(std::make_unique<sk::PhysicsWorld>());
    if (modules.tween) tweens = engine->AddModule(std::make_unique<sk::TweenModule>());
    if (modules.render) render = engine->AddModule(std::make_unique<sk::RenderModule>());
    if (modules.gui) gui = engine->AddModule(std::make_unique<sk::GuiModule>());
}

EngineRig::~EngineRig() = default;

void EngineRig::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine->RunFrame(seconds);
}

// Needs a rig built with `render`; without that flag the pointer is null here.
const std::vector<sk::Draw2DCommand>& EngineRig::OverlayFrame() {
    engine->RunFrame(kFrame);
    return render->Overlay().Commands();
}

}  // namespace test
