// A sphere around `Center()` in its object's local axes; the radius scales with the object's largest scale.
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center, float radius) : center_(center), radius_(radius) {}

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

    ColliderShape Shape() const override { return ColliderShape::Sphere; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace sk
