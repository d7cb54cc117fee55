// A headless engine with the modules an engine or UI test asks for: scripted input, physics, tweens, the
// recording renderer and the UI, in the engine's own slots. Each rig is a fresh engine, so the screen
// (1280 x 800), the registries, the store and the game's statics start blank in every test.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Draw2D.h"

namespace sk {
class ScriptedInput;
class PhysicsWorld;
class TweenModule;
class RenderModule;
class GuiModule;
}  // namespace sk

namespace test {

struct RigModules {
    bool input = false;
    bool physics = false;
    bool tween = false;
    bool render = false;
    bool gui = false;
};
// What the UI tests need: the recording renderer and the UI over it.
inline constexpr RigModules kUiModules{.render = true, .gui = true};

class EngineRig {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EngineRig(RigModules modules);
    ~EngineRig();

    void Frames(int count, float seconds = kFrame);
    // Runs one frame; what the UI drew into the renderer's overlay in it.
    const std::vector<sk::Draw2DCommand>& OverlayFrame();

    std::unique_ptr<sk::Engine> engine;
    sk::ScriptedInput* input = nullptr;
    sk::PhysicsWorld* world = nullptr;
    sk::TweenModule* tweens = nullptr;
    sk::RenderModule* render = nullptr;
    sk::GuiModule* gui = nullptr;
};

}  // namespace test
