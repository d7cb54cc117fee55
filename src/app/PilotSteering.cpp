#include "app/PilotSteering.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kDegrees = 57.29578f;
// Full stick for a heading error of this many degrees: a steady turn that settles without weaving.
constexpr float kFullTurnError = 25.0f;
// Below this speed on the ground the wings do not answer the stick; the plane only rolls.
constexpr float kTakeOffSpeed = 24.0f;

}  // namespace

float HeadingOf(glm::vec3 direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}

float TurnBetween(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

StickAndThrottle SteerToward(const PlanePose& pose, glm::vec3 target, const CourseSettings& course) {
    StickAndThrottle stick;
    stick.throttle = course.throttle;
    const glm::vec3 toTarget = target - pose.position;
    const float across = std::hypot(toTarget.x, toTarget.z);
    const float turn = TurnBetween(HeadingOf(pose.forward), HeadingOf(toTarget));
    stick.horizontal = std::clamp(turn / kFullTurnError, -1.0f, 1.0f);
    if (!pose.airborne && pose.speed < kTakeOffSpeed) {
        stick.throttle = 1.0f;
        return stick;
    }
    // Climb straight at the target's height, but never lower the nose near the ground unless landing;
    // a steep turn aims level first so the nose does not dig in.
    float climb = std::atan2(toTarget.y, std::max(across, 1.0f)) * kDegrees;
    const float limit = pose.maxTilt * 0.85f;
    if (!course.landing && pose.heightAboveGround < course.minimumHeight)
        climb = std::max(climb, limit * (1.0f - pose.heightAboveGround / course.minimumHeight));
    if (std::abs(turn) > 60.0f) climb = std::clamp(climb, -limit * 0.3f, limit * 0.5f);
    climb = std::clamp(climb, -limit, limit);
    // Positive stick lowers the nose (pitch angles grow nose down).
    stick.vertical = std::clamp(-climb / pose.maxTilt, -1.0f, 1.0f);
    return stick;
}

}  // namespace app
