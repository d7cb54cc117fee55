// A sphere around `center` in its object's local axes; the radius scales with the object's largest scale.
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center_, float radius_) : center(center_), radius(radius_) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ColliderShape Shape() const override { return ColliderShape::Sphere; }
};

}  // namespace sk
