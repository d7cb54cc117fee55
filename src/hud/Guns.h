// A gun in the scenery that fires a shot the way it faces at every press on the screen.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Guns : public sk::Component {
public:
    sk::Template bullet;
    float speed = 0.0f;  // the launch impulse

    void Update() override;
};
