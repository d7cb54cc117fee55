// A half line: where it starts and which way it goes (unit length). Cameras make them from screen points;
// ray casts take them.
#pragma once
#include <glm/glm.hpp>

namespace sk {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(glm::normalize(d)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sk
