// The throttle from keys and a gamepad on scenes without the on-screen slider (the test ground).
#pragma once
#include "platform/core/Component.h"

class ThrottleKeys : public sk::Component {
public:
    void Update() override;
};
