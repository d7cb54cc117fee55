/*
 * Each frame turns the pivot and the camera by the stored rates, then looks for a drag, refreshes
 * the rates from it, halves them and aims the camera at the target. A drag therefore shows in the
 * next frame's orbit. LateUpdate runs after that and, with no drag under way, replaces the heading
 * rate with the idle spin, while the pitch rate simply dies out.
 */
#include "flight/MenuCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace {

// Below 30 degrees a drag may raise the camera further over the target, above 5 it may lower it.
constexpr float kHighestTilt = 30.0f;
constexpr float kLowestTilt = 5.0f;
// At the default response of 2 this gives a rate of 0.1, which is 1 degree per second.
constexpr float kIdleDrag = 0.05f;  // pixels per frame of the spin that carries on without a finger

}  // namespace

void MenuCamera::Start() {
    touchLeftLimit = 0.0f;
    touchRightLimit = static_cast<float>(sk::Screen::Width());
    _rotateAround = true;
    sk::Tween::CameraFadeAdd();
    sk::Tween::CameraFadeFrom(0.5f, 1.0f);
}

void MenuCamera::Update() {
    sk::Transform& self = GetTransform();
    glm::vec3 angles = self.LocalEulerAngles();
    angles.x = std::clamp(angles.x, 0.0f, 50.0f);
    self.SetLocalEulerAngles(angles);

    const glm::vec3 centre = target ? target->GetTransform().Position() : glm::vec3(0.0f);
    if (_rotateAround) {
        const float dt = sk::Time::DeltaTime();
        if (_tempTransform)
            _tempTransform->GetTransform().RotateAround(centre, {0.0f, 1.0f, 0.0f}, xOffset * 10.0f * dt);
        const float pitch = self.LocalEulerAngles().x;
        // Each direction has its own limit, so a camera at or past one can still be moved back.
        if ((yOffset1 < 0.0f && pitch < kHighestTilt) || (yOffset1 > 0.0f && pitch > kLowestTilt))
            self.RotateAround(centre, self.Right(), yOffset1 * -10.0f * dt);
        TrackPointer();
    }
    if (isSingleTouchEnabled) FollowDrag();
    xOffset *= 0.5f;
    yOffset1 *= 0.5f;
    self.LookAt(centre);
}

void MenuCamera::LateUpdate() {
    if (isSingleTouchEnabled || !_rotateAround) return;
    xDiff = tempXDiff > 0.0f ? kIdleDrag : -kIdleDrag;
    xOffset = xDiff * response;
}

void MenuCamera::TrackPointer() {
    const glm::vec2 pointer = sk::Input::MousePosition();
    if (!sk::Input::GetMouseButton(0) || pointer.x <= touchLeftLimit || pointer.x >= touchRightLimit) {
        isSingleTouchEnabled = false;
        return;
    }
    if (sk::Input::GetMouseButtonDown(0)) {
        // Starting from the press point makes the first difference zero, so the view does not
        // jump.
        initialPos = glm::vec3(pointer, 0.0f);
        isSingleTouchEnabled = true;
    }
    if (sk::Input::GetMouseButtonUp(0)) isSingleTouchEnabled = false;
}

void MenuCamera::FollowDrag() {
    const glm::vec2 pointer = sk::Input::MousePosition();
    xDiff = pointer.x - initialPos.x;
    // Kept while the pointer rests, so the idle spin still knows the last direction.
    if (xDiff != 0.0f) tempXDiff = xDiff;
    yDiff = pointer.y - initialPos.y;
    initialPos = glm::vec3(pointer, 0.0f);
    if (std::fabs(xDiff) > 0.01f) xOffset = xDiff * response;
    if (std::fabs(yDiff) > 0.01f) yOffset1 = yDiff * response;
    yOffset1 = std::clamp(yOffset1, -10.0f, 10.0f);
}

void MenuCamera::SetCameraDistance() {
    const glm::vec3 centre = target ? target->GetTransform().Position() : glm::vec3(0.0f);
    // The offset runs along world axes, whichever way the target faces.
    GetTransform().SetPosition(centre + glm::vec3(0.0f, 10.0f, -startCameraDis));
    GetTransform().LookAt(centre);
}

void MenuCamera::MoveTheCamera() {
    xOffset -= 180.0f;
}
