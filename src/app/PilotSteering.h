// How the autopilot holds a course: from where the plane is and points, the stick and throttle that turn
// it toward a point and climb or sink to it. Only the inputs a player has; the flight model does the rest.
#pragma once
#include <glm/glm.hpp>

namespace app {

struct PlanePose {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float heightAboveGround = 0.0f;
    float speed = 0.0f;     // body speed, units per second
    float maxTilt = 30.0f;  // degrees of pitch at full stick
    bool airborne = false;
};

struct StickAndThrottle {
    float horizontal = 0.0f;  // -1 left .. 1 right
    float vertical = 0.0f;    // -1 .. 1, as the "Vertical" axis
    float throttle = 1.0f;    // 0 .. 1
};

struct CourseSettings {
    float minimumHeight = 25.0f;  // above the ground below, except when landing
    float throttle = 1.0f;
    bool landing = false;  // sink to the target and let the ground come
};

// Degrees of heading from +z toward +x, as the plane's yaw counts them.
float HeadingOf(glm::vec3 direction);
// The signed turn from `from` to `to`, in -180 .. 180 degrees.
float TurnBetween(float from, float to);

StickAndThrottle SteerToward(const PlanePose& pose, glm::vec3 target, const CourseSettings& course);

}  // namespace app
