// Engine services (physics, rendering, input, audio, tweens, UI, host) plug into the frame loop here.
// Each hook runs at its moment of the frame, for every module in the order they were added.
#pragma once

namespace sk {

class GameObject;
enum class GuiPass { Layout, Repaint };

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void PollInput() {}                   // (1)
    virtual void DeliverMessages() {}             // (1) host messages, downloads, push callbacks
    virtual void PhysicsStep(float /*dt*/) {}     // (2) after the fixed-step hooks
    virtual void AfterPhysicsStep() {}            // (2) trigger events
    virtual void AfterRoutines() {}               // (3) tween runs
    virtual void Render() {}                      // (5)
    virtual void BeginGuiPass(GuiPass) {}         // (6)
    virtual void EndGuiPass(GuiPass) {}           // (6)
    virtual void EndFrame() {}                    // (7)
    virtual void OnObjectDestroyed(GameObject&) {}  // just before an object is deleted
};

}  // namespace sk
