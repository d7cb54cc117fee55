// One tween run: a target object, its timing, what it animates and what to call when it ends.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenDriver.h"

namespace sk {

class GameObject;

class TweenRun {
public:
    TweenRun(GameObject* target, const TweenTiming& timing, std::unique_ptr<TweenDriver> driver,
             int createdFrame);

    // "oncomplete" and "oncompletetarget": without a target the tweened object itself receives the call.
    void SetOnComplete(std::string method, std::optional<Ref<GameObject>> receiver);

    // Advances by `seconds`. A run whose object is gone ends; a run whose object is inactive stands still
    // (its delay too) until the object is active again.
    void Step(float seconds);
    // Ends the run where it stands, without the completion call.
    void Stop() { ended_ = true; }

    bool Ended() const { return ended_; }
    bool IgnoresTimeScale() const { return clock_.Timing().ignoreTimeScale; }
    int CreatedFrame() const { return createdFrame_; }
    GameObject* Target() const { return target_.Get(); }

private:
    void Complete(GameObject& target);

    Ref<GameObject> target_;
    TweenClock clock_;
    std::unique_ptr<TweenDriver> driver_;
    std::string onComplete_;
    std::optional<Ref<GameObject>> onCompleteReceiver_;
    int createdFrame_;
    bool ended_ = false;
};

}  // namespace sk
