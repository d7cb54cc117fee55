// The per-plane tuning record every plane template carries.
#pragma once
#include "platform/core/GameObject.h"

struct Flight {
    bool landingGear = false;  // carried with the record; nothing reads it
    bool breaks = false;       // carried with the record; nothing reads it
    float turnSpeed = 10.0f;   // degrees of heading per 60 fps frame at full steering input
    float maxTurnLean = 50.0f;
    float maxTilt = 50.0f;
    float sensitivity = 10.0f;  // rotation interpolation factor per 60 fps frame, clamped into 0..1
    float forwardForce = 1.0f;  // copied by the controller, not used
    float cameraDistance = 25.0f;
    float Yoffset = 11.0f;
    sk::Ref<sk::GameObject> airEffect;
};
