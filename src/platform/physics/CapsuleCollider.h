// A capsule around `center`: `height` is its whole length including the round ends, along the local axis
// `direction` (0 = x, 1 = y, 2 = z). A height below twice the radius makes a sphere.
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(const glm::vec3& center_, float radius_, float height_, int direction_ = 1)
        : center(center_), radius(radius_), height(height_), direction(direction_) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape Shape() const override { return ColliderShape::Capsule; }
};

}  // namespace sk
