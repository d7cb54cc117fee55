#include "platform/input/Tilt.h"

#include <algorithm>

namespace sk {

namespace {
// SDL_STANDARD_GRAVITY, kept here so this file stays free of SDL.
constexpr float kStandardGravity = 9.80665f;
}  // namespace

glm::vec3 TiltFromSensor(const glm::vec3& ms2, DeviceOrientation orientation) {
    // The sensor measures the push that holds the device up; the game wants the pull of gravity.
    const glm::vec3 g = -ms2 / kStandardGravity;
    switch (orientation) {
        case DeviceOrientation::Landscape:
            return {-g.y, g.x, g.z};
        case DeviceOrientation::LandscapeFlipped:
            return {g.y, -g.x, g.z};
        case DeviceOrientation::PortraitFlipped:
            return {-g.x, -g.y, g.z};
        case DeviceOrientation::Portrait:
            break;
    }
    return g;
}

glm::vec3 VirtualTilt(float horizontal, float vertical, float rollScale) {
    const float x = std::clamp(horizontal * rollScale, -1.0f, 1.0f);
    const float y = -0.5f + std::clamp(vertical, -1.0f, 1.0f) * 0.5f;
    return {x, y, 0.0f};
}

}  // namespace sk
