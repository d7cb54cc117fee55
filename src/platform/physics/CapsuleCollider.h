// A capsule around `Center()`: `Height()` is its whole length including the round ends, along the local
// axis `Direction()` (0 = x, 1 = y, 2 = z). A height below twice the radius makes a sphere.
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const glm::vec3& center, float radius, float height, int direction = 1)
        : center_(center), radius_(radius), height_(height), direction_(direction) {}

    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center) {
        center_ = center;
        ShapeChanged();
    }
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    int Direction() const { return direction_; }
    void SetDirection(int direction) {
        direction_ = direction;
        ShapeChanged();
    }

    ColliderShape Shape() const override { return ColliderShape::Capsule; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace sk
