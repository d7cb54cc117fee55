// Engine services (physics, rendering, input, audio, tweens, UI, host) plug into the frame loop here.
// Each module has one slot in the engine; every hook runs at its moment of the frame, for the modules in
// slot order, whatever order they were added in.
#pragma once
#include <cstddef>

namespace sk {

class GameObject;
enum class GuiPass { Layout, Repaint };

// Slot order is frame order within each hook: input is polled first; host, push and download callbacks are
// delivered before the UI turns the polled input into pointer events; the UI draws after the renderer.
enum class ModuleSlot { Input, Host, Push, Downloads, Physics, Tween, Audio, Render, Gui, Count };
constexpr size_t kModuleSlotCount = static_cast<size_t>(ModuleSlot::Count);

// Every module names its slot: `static constexpr ModuleSlot kSlot = ModuleSlot::Input;`.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void PollInput() {}                     // (1)
    virtual void DeliverMessages() {}               // (1) host messages, downloads, push callbacks
    virtual void PhysicsStep(float /*dt*/) {}       // (2) after the fixed-step hooks
    virtual void AfterPhysicsStep() {}              // (2) trigger events
    virtual void AfterRoutines() {}                 // (3) tween runs
    virtual void Render() {}                        // (5)
    virtual void BeginGuiPass(GuiPass) {}           // (6)
    virtual void EndGuiPass(GuiPass) {}             // (6)
    virtual void EndFrame() {}                      // (7)
    virtual void OnObjectDestroyed(GameObject&) {}  // just before an object is deleted
};

}  // namespace sk
