/*
 * Holds the runs in request order and steps them once per frame, which is what lets the latest
 * request win on a shared axis. Ended runs are only marked while stepping and removed afterwards.
 */
#include "platform/tween/TweenModule.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace sk {

TweenModule* TweenModule::Current() {
    return Engine::Exists() ? Engine::Current().GetModule<TweenModule>() : nullptr;
}

void TweenModule::AfterRoutines() {
    const TimeState& clock = Engine::Current().Clock();
    stepping_ = true;
    // Completion and update calls may request new runs; those wait for the next frame (the loop stops at
    // today's count) and may not move the runs already stepped.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        // Taken afresh by index because a callback's Add may reallocate the vector; the run itself
        // stays put on the heap.
        TweenRun* run = runs_[i].get();
        if (run->Ended() || run->CreatedFrame() == clock.frameCount) continue;
        run->Step(run->IgnoresTimeScale() ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    stepping_ = false;
    DropEnded();
}

void TweenModule::OnObjectDestroyed(GameObject& object) {
    Stop(&object);
}

void TweenModule::Add(std::unique_ptr<TweenRun> run) {
    runs_.push_back(std::move(run));
}

void TweenModule::Stop(const GameObject* target) {
    if (!target) return;
    for (auto& run : runs_)
        if (run->Target() == target) run->Stop();
    DropEnded();
}

bool TweenModule::IsRunning(const GameObject* target) const {
    if (!target) return false;
    return std::any_of(runs_.begin(), runs_.end(),
                       [target](const auto& run) { return !run->Ended() && run->Target() == target; });
}

size_t TweenModule::RunCount() const {
    return static_cast<size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const auto& run) { return !run->Ended(); }));
}

void TweenModule::DropEnded() {
    // A callback may call Stop during the loop. Erasing then would shift the indices and could
    // destroy the run being stepped, so AfterRoutines cleans up at its end.
    if (stepping_) return;
    std::erase_if(runs_, [](const auto& run) { return run->Ended(); });
}

}  // namespace sk
