// The throttle as keys and a gamepad set it: Page Up / Page Down (or Home / End) move it at a steady rate
// while held, the right trigger ("Throttle" axis) sets it directly while pressed.
#pragma once
#include <optional>

struct ThrottleInput {
    static constexpr float kRatePerSecond = 0.5f;  // of the full range
    // The change the held keys ask for over `seconds` (full range = 1).
    static float KeyChange(float seconds);
    // The trigger's throttle while it is pressed.
    static std::optional<float> Trigger();
};
