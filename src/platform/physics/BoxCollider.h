// A box `size` across, centred on `center` in its object's local axes (both scaled with the object).
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center_, const glm::vec3& size_) : center(center_), size(size_) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ColliderShape Shape() const override { return ColliderShape::Box; }
};

}  // namespace sk
