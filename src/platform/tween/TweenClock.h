// The timing of one tween run, apart from what it animates: a wait ("delay"), then progress over
// "time" seconds, once, looping or ping-ponging. Time left over past the delay or past a loop's end
// carries into the run, so frame rates do not shift where a run stands.
#pragma once
#include "platform/tween/Easing.h"
#include "platform/tween/TweenArgs.h"

namespace sk {

struct TweenTiming {
    float duration = 1.0f;  // "time"
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    LoopType loop = LoopType::none;
    bool ignoreTimeScale = false;
};

// What one advance of the clock asks the run to do.
struct TweenStep {
    bool active = false;    // past the delay: apply `progress`
    bool begins = false;    // the delay ended in this advance: read the start values first
    bool ends = false;      // a run without loop reached its end (progress is exactly 1)
    float progress = 0.0f;  // 0..1 within the current leg; a ping-pong's way back runs 1 down to 0
};

class TweenClock {
public:
    explicit TweenClock(const TweenTiming& timing) : timing_(timing) {}

    TweenStep Advance(double seconds);
    const TweenTiming& Timing() const { return timing_; }
    bool Begun() const { return begun_; }

private:
    TweenTiming timing_;
    double waited_ = 0.0;
    double elapsed_ = 0.0;
    bool begun_ = false;
};

}  // namespace sk
