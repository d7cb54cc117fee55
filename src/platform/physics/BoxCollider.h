// A box `Size()` across, centred on `Center()` in its object's local axes (both scaled with the object).
#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace sk {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : center_(center), size_(size) {}

    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center) {
        center_ = center;
        ShapeChanged();
    }
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size) {
        size_ = size;
        ShapeChanged();
    }

    ColliderShape Shape() const override { return ColliderShape::Box; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace sk
