// What a tween run animates. The run owns the timing (TweenClock); a driver turns progress into values on
// the target object. Drivers write only the axes or channels they were given, so several runs on one
// object (a slide and a fade, an x move and a y move) combine; on a shared axis the later request wins.
#pragma once
#include "platform/tween/Easing.h"

namespace sk {

class GameObject;

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // At the request itself: the from-operations put the object at their start values here.
    virtual void Request(GameObject& /*target*/) {}
    // When the delay is over: the to-, by- and add-operations read where the object stands now.
    virtual void Begin(GameObject& /*target*/) {}
    // Progress p in 0..1 of the current leg, shaped by `ease` unless the driver has its own shape.
    virtual void Apply(GameObject& target, float p, Ease ease) = 0;
};

}  // namespace sk
