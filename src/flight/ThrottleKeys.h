// The throttle from keys and a gamepad: Page Up / Page Down (or Home / End) move it at
// half its range per second while held; the right trigger sets it directly while pressed.
#pragma once
#include "platform/core/Component.h"

class ThrottleKeys : public sk::Component {
public:
    float ratePerSecond = 0.5f;
    void Update() override;
};
