// Spins a propeller or a fan about its own forward axis: a menu fan at a steady rate, an in-game propeller
// faster with the throttle, stopping where it is when the plane crashes.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class RotateFan : public sk::Component {
public:
    float speed = 0.0f;
    bool menuFan = false;

    void Start() override;
    void Update() override;

private:
    glm::vec3 pos{0.0f};
};
