/*
 * Reads the throttle keys as a change over time and the trigger as an absolute value, leaving
 * callers to combine and clamp them.
 */
#include "flight/ThrottleInput.h"

#include "platform/input/Input.h"

float ThrottleInput::KeyChange(float seconds) {
    float change = 0.0f;
    if (sk::Input::GetKey(sk::Key::PageUp) || sk::Input::GetKey(sk::Key::Home))
        change += kRatePerSecond * seconds;
    // Added separately from the upward keys, so holding both directions cancels to zero.
    if (sk::Input::GetKey(sk::Key::PageDown) || sk::Input::GetKey(sk::Key::End))
        change -= kRatePerSecond * seconds;
    return change;
}

std::optional<float> ThrottleInput::Trigger() {
    const float trigger = sk::Input::GetAxis("Throttle");
    if (trigger > 0.0f) return trigger;
    return std::nullopt;
}
