// The "Horizontal" and "Vertical" axes from held keys (arrows and WASD): the value moves toward the
// pressed direction at `sensitivity` units per second, snaps through zero on reversal, and falls back at
// `gravity` when released, so keyboard steering feels like a stick rather than a switch.
#pragma once
#include <set>

#include "platform/input/Input.h"

namespace sk {

struct AxisRamp {
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    void Update(const std::set<Key>& held, float deltaSeconds);
    static float Step(float value, float target, float sensitivity, float gravity, float deltaSeconds);
};

}  // namespace sk
