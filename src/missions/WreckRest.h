// Keeps a crashed plane above the world: a wreck that hit a slope nose first can have its wheels below
// the surface already, and a height field stops nothing from beneath, so the wreck would fall on under
// the ground. Each physics step of the dead state it is lifted back onto the ground under it, or onto the
// sea floor where there is no ground at all.
#pragma once
#include "platform/core/Component.h"

namespace sk {
class Rigidbody;
}

class WreckRest : public sk::Component {
public:
    float restHeight = 1.0f;  // the plane's origin above the surface it lies on
    float seaFloor = -20.0f;  // lowest height a wreck sinks to

    void Start() override;
    void FixedUpdate() override;

private:
    sk::Rigidbody* body_ = nullptr;
};
