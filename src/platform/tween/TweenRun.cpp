/*
 * Steps one run: the clock turns elapsed seconds into progress, the driver applies it, and the
 * final step sends the completion message. An ended run ignores later steps.
 */
#include "platform/tween/TweenRun.h"

#include "platform/core/GameObject.h"

namespace sk {

TweenRun::TweenRun(GameObject* target, const TweenTiming& timing, std::unique_ptr<TweenDriver> driver,
                   int createdFrame)
    : target_(target), clock_(timing), driver_(std::move(driver)), createdFrame_(createdFrame) {}

void TweenRun::SetOnComplete(std::string method, std::optional<Ref<GameObject>> receiver) {
    onComplete_ = std::move(method);
    onCompleteReceiver_ = std::move(receiver);
}

void TweenRun::Step(float seconds) {
    if (ended_) return;
    GameObject* target = target_.Get();
    // An object merely awaiting destruction already counts as gone, so it gets no further values
    // and no completion message.
    if (!target || target->DestroyPending()) {
        ended_ = true;
        return;
    }
    if (!target->ActiveInHierarchy()) return;

    const TweenStep step = clock_.Advance(seconds);
    if (!step.active) return;
    if (step.begins) driver_->Begin(*target);
    driver_->Apply(*target, step.progress, clock_.Timing().ease);
    // An update call may have stopped this run; a stopped run makes no completion call.
    if (step.ends && !ended_) {
        ended_ = true;
        Complete(*target);
    }
}

void TweenRun::Complete(GameObject& target) {
    if (onComplete_.empty()) return;
    // A receiver that was named but has since gone gets nothing; the target stands in only when
    // none was named.
    GameObject* receiver = onCompleteReceiver_ ? onCompleteReceiver_->Get() : &target;
    if (receiver) receiver->SendMessage(onComplete_);
}

}  // namespace sk
