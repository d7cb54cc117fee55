/*
 * Rotates its transform by one-finger drags while sliding its local position toward targetPos.
 * Each Update first classifies the touches, then turns pointer movement into yaw and pitch offsets
 * that fade over the following frames, so the view coasts after the finger lifts. Start sets the
 * screen-wide band that touches must lie in.
 */
#include "flight/CameraTouchMovementControl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

// Small scenery (layers 13 and 19) is not worth drawing far off.
constexpr float kSmallSceneryReach = 50.0f;

bool InBand(float x, float left, float right) {
    return x > left && x < right;
}

}  // namespace

void CameraTouchMovementControl::Awake() {
    Instance = this;
    if (sk::Camera* main = sk::Camera::Main()) {
        main->layerCullDistances.fill(0.0f);
        main->layerCullDistances[13] = kSmallSceneryReach;
        main->layerCullDistances[19] = kSmallSceneryReach;
    }
}

void CameraTouchMovementControl::Start() {
    diffInMag = 0.0f;
    if (sk::Camera* main = sk::Camera::Main()) fieldOfView = main->fieldOfView;
    eulerAngle = GetTransform().EulerAngles();
    touchLeftLimit = 0.0f;
    touchRightLimit = static_cast<float>(sk::Screen::Width());
}

void CameraTouchMovementControl::TrackTouches() {
    const int count = sk::Input::TouchCount();
    if (count == 1) {
        const sk::Touch touch = sk::Input::GetTouch(0);
        // Leaving the band ends the drag, and sliding back in does not resume it: only a Began
        // inside the band sets the flag again.
        if (!InBand(touch.position.x, touchLeftLimit, touchRightLimit)) {
            isSingleTouchEnabled = false;
        } else if (touch.phase == sk::TouchPhase::Began) {
            initialPos = glm::vec3(sk::Input::MousePosition(), 0.0f);
            isSingleTouchEnabled = true;
        } else if (touch.phase == sk::TouchPhase::Ended || touch.phase == sk::TouchPhase::Canceled) {
            isSingleTouchEnabled = false;
        }
        return;
    }
    isSingleTouchEnabled = false;
    isMultiTouchEnabled = count == 2 &&
                          InBand(sk::Input::GetTouch(0).position.x, touchLeftLimit, touchRightLimit) &&
                          InBand(sk::Input::GetTouch(1).position.x, touchLeftLimit, touchRightLimit);
}

void CameraTouchMovementControl::Update() {
    TrackTouches();
    if (isSingleTouchEnabled) {
        const glm::vec2 pointer = sk::Input::MousePosition();
        xDiff = pointer.x - initialPos.x;
        yDiff = pointer.y - initialPos.y;
        // Moving the anchor every frame makes the differences per-frame steps, not the distance
        // from where the drag began.
        initialPos = glm::vec3(pointer, 0.0f);
        if (std::fabs(xDiff) > 0.01f) xOffset = xDiff * response;
        if (std::fabs(yDiff) > 0.01f) yOffset = yDiff * response;
    }
    // Fading is applied per frame, drag or not: ten frames after release about 60% of the yaw
    // offset is left, but only 35% of the pitch offset.
    xOffset *= 0.95f;
    yOffset *= 0.9f;

    sk::Transform& self = GetTransform();
    eulerAngle = self.EulerAngles();
    eulerAngle.y += xOffset;
    self.SetEulerAngles({std::clamp(eulerAngle.x - yOffset, yMinLimit, yMaxLimit), eulerAngle.y, 0.0f});

    const glm::vec3 local = self.LocalPosition();
    const glm::vec3 gap = targetPos - local;
    // Gaps under 0.00001 units are left alone. Capping the fraction at 1 makes a long frame land
    // on the target instead of overshooting.
    if (glm::dot(gap, gap) >= 1e-10f)
        self.SetLocalPosition(local + gap * std::clamp(f_PosLerpSpeed * sk::Time::DeltaTime(), 0.0f, 1.0f));
}

float CameraTouchMovementControl::ClampAngle(float angle, float min, float max) {
    // Corrects by one turn at most: -370 becomes -10, while 800 becomes 440 before the clamp.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}
