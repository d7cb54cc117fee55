// The tween service's place in the frame: it advances every run once per frame, after the delayed calls
// and routines, by the scaled frame time (or the real one for runs that ignore the time scale).
//   engine.AddModule(std::make_unique<sk::TweenModule>());
// Runs requested during a frame's update hooks start counting from the next frame, as delayed calls do.
// Game code asks through sk::Tween (Tween.h), not through this class.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Module.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRun.h"

namespace sk {

class GameObject;

class TweenModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Tween;
    // The tween service of the current engine, or null when it has none.
    static TweenModule* Current();

    void AfterRoutines() override;
    void OnObjectDestroyed(GameObject& object) override;

    void Add(std::unique_ptr<TweenRun> run);
    void Stop(const GameObject* target);
    bool IsRunning(const GameObject* target) const;
    size_t RunCount() const;

    GameObject* CameraFadeOverlay() const { return cameraFade_.Get(); }
    void SetCameraFadeOverlay(GameObject* overlay) { cameraFade_ = overlay; }

private:
    void DropEnded();

    std::vector<std::unique_ptr<TweenRun>> runs_;
    Ref<GameObject> cameraFade_;
    bool stepping_ = false;
};

}  // namespace sk
