// An axis-aligned rectangle: a corner and a size. Which corner depends on the space it lives in (the
// lower-left one in screen and viewport space, the upper-left one in a top-left 2-D pass).
#pragma once
#include <glm/glm.hpp>

namespace sk {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect& o) const = default;
};

}  // namespace sk
