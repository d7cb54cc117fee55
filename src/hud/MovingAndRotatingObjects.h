// Keeps a piece of scenery alive: it sways sideways and/or up and down by `extraValue` units, and turns
// by `extraValue` degrees, every 5 s for as long as it lives, after `delay` seconds.
#pragma once
#include "platform/core/Component.h"

class MovingAndRotatingObjects : public sk::Component {
public:
    bool moving = false;
    bool rotating = false;
    bool sides = false;
    bool top = false;
    float extraValue = 0.0f;
    float delay = 0.0f;

    void Start() override;
};
