/*
 * Converts elapsed seconds into a run's progress, first using up the delay, then playing once or
 * in repeated legs.
 */
#include "platform/tween/TweenClock.h"

#include <algorithm>
#include <cmath>

namespace sk {

TweenStep TweenClock::Advance(double seconds) {
    TweenStep step;
    if (!begun_) {
        waited_ += seconds;
        const double delay = std::max(0.0f, timing_.delay);
        if (waited_ < delay) return step;
        begun_ = true;
        step.begins = true;
        // With a delay of 0.5 and 0.6 waited, the run starts 0.1 seconds in.
        elapsed_ = waited_ - delay;
    } else {
        elapsed_ += seconds;
    }
    step.active = true;

    const double duration = timing_.duration;
    if (timing_.loop == LoopType::none) {
        if (duration <= 0.0 || elapsed_ >= duration) {
            step.progress = 1.0f;
            step.ends = true;
        } else {
            step.progress = static_cast<float>(elapsed_ / duration);
        }
        return step;
    }
    // A looping run of no length has nowhere to go but its end.
    if (duration <= 0.0) {
        step.progress = 1.0f;
        return step;
    }
    const double legs = elapsed_ / duration;
    const double leg = std::floor(legs);
    double p = legs - leg;
    // Odd legs run backwards: 3.5 seconds at duration 2 is leg 1 at 0.75, giving 0.25.
    if (timing_.loop == LoopType::pingPong && std::fmod(leg, 2.0) == 1.0) p = 1.0 - p;
    step.progress = static_cast<float>(p);
    return step;
}

}  // namespace sk
