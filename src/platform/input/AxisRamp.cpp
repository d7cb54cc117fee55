/*
 * Carries each axis from one Update to the next, so the result depends on the previous value as
 * well as on the keys held now.
 */
#include "platform/input/AxisRamp.h"

#include <algorithm>
#include <cmath>

namespace sk {

float AxisRamp::Step(float value, float target, float sensitivity, float gravity, float dt) {
    if (target == 0.0f) {
        const float fall = gravity * dt;
        // Lands on zero rather than overshooting: with gravity 3 and dt 0.1, 0.2 becomes 0 and 0.5
        // becomes 0.2.
        return std::abs(value) <= fall ? 0.0f : value - std::copysign(fall, value);
    }
    if (value * target < 0.0f) value = 0.0f;  // reversing snaps through zero
    return std::clamp(value + target * sensitivity * dt, -1.0f, 1.0f);
}

void AxisRamp::Update(const std::set<Key>& held, float dt) {
    auto pressed = [&](Key a, Key b) { return held.count(a) || held.count(b); };
    // Opposite keys cancel to 0, so the axis falls back as if released.
    const float h = (pressed(Key::Right, Key::D) ? 1.0f : 0.0f) - (pressed(Key::Left, Key::A) ? 1.0f : 0.0f);
    const float v = (pressed(Key::Up, Key::W) ? 1.0f : 0.0f) - (pressed(Key::Down, Key::S) ? 1.0f : 0.0f);
    horizontal = Step(horizontal, h, sensitivity, gravity, dt);
    vertical = Step(vertical, v, sensitivity, gravity, dt);
}

}  // namespace sk
