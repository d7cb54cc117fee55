// An axis-aligned box given by its centre and half size (meshes' local bounds).
#pragma once
#include <glm/glm.hpp>

namespace sk {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size along each axis

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return 2.0f * extents; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {0.5f * (lo + hi), 0.5f * (hi - lo)};
    }
    // The axis-aligned box around this one placed by the affine `transform`, however it turns it.
    Bounds Transformed(const glm::mat4& transform) const {
        glm::vec3 half(0.0f);
        for (int axis = 0; axis < 3; ++axis) half += glm::abs(glm::vec3(transform[axis])) * extents[axis];
        return {glm::vec3(transform * glm::vec4(center, 1.0f)), half};
    }
};

}  // namespace sk
