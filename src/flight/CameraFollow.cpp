/*
 * Drives a camera that trails a target: Update shrinks the opening distance frame by frame, and
 * LateUpdate then turns distance and a damped heading into a position behind the target. Start
 * must run first, because it stores the scene's settings, which end the zoom and which
 * SetBackValues restores. The effect value selects eased, exact or no placement.
 */
#include "flight/CameraFollow.h"

#include <limits>

#include "missions/GameManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace {
constexpr float kOpeningDistance = 70.0f;
constexpr float kZoomSpeed = 50.0f;
constexpr float kApproachRate = 4.0f;  // 4/60 of the gap per 60 fps frame, the same per 1/60 s at any rate
}  // namespace

const sk::MethodTable& CameraFollow::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("SetTheValues", &CameraFollow::SetTheValues)
                                  .Add("SetBackValues", &CameraFollow::SetBackValues)
                                  .Add("SetForFirstTIme", &CameraFollow::SetForFirstTIme)
                                  .Add("After", &CameraFollow::After);
    return table;
}

void CameraFollow::Start() {
    _pos = GetTransform().Position();
    _effect = _cameraEffect;
    smoothStart = smooth;
    distanceStart = distance;
    // The configured distance has to be saved before this overwrites it; otherwise 70 would become
    // the resting distance.
    distance = kOpeningDistance;
}

void CameraFollow::Update() {
    if (setCamera) return;
    // With a resting distance of 25 the zoom runs from 70 down to 25.5 or just below, about 0.9 s,
    // then snaps to 25. After that Update leaves distance alone.
    if (distance > distanceStart + 0.5f) {
        distance -= kZoomSpeed * sk::Time::DeltaTime();
    } else {
        distance = distanceStart;
        setCamera = true;
    }
}

glm::quat CameraFollow::HeadingFollow() {
    const float a = GetTransform().EulerAngles().y;
    const float b = target->GetTransform().EulerAngles().y;
    // yVelocity carries the damping state from call to call, so every call advances the turn,
    // including one made through SetForFirstTIme.
    const float turned = sk::mathf::SmoothDampAngle(
        a, b, yVelocity, smooth, std::numeric_limits<float>::infinity(), sk::Time::DeltaTime());
    return glm::angleAxis(glm::radians(turned), glm::vec3(0, 1, 0));
}

void CameraFollow::PlaceExactly() {
    const glm::quat r = HeadingFollow();
    const glm::vec3 targetPos = target->GetTransform().Position();
    // At heading 0 and distance 25 the offset is 25 units down the z axis; at heading 90 it is 25
    // units down the x axis.
    GetTransform().SetPosition(targetPos + r * glm::vec3(0.0f, yOffset, -distance));
    GetTransform().LookAt(targetPos);
}

void CameraFollow::LateUpdate() {
    if (GameManager::_flightState == FlightState::dead || !target) return;
    switch (_cameraEffect) {
        case CameraFollowEffects::Effect4: {
            const glm::quat r = HeadingFollow();
            const glm::vec3 targetPos = target->GetTransform().Position();
            const glm::vec3 desired = targetPos + r * glm::vec3(0.0f, 0.0f, -distance);
            const glm::vec3 now = GetTransform().Position();
            GetTransform().SetPosition(
                now + (desired - now) * sk::mathf::EaseFraction(kApproachRate, sk::Time::DeltaTime()));
            GetTransform().LookAt(targetPos);
            break;
        }
        case CameraFollowEffects::Effect5:
            PlaceExactly();
            break;
        default:
            break;  // the other effects leave the camera where the scene puts it
    }
}

void CameraFollow::SetTheValues() {
    if (_cameraEffect == CameraFollowEffects::Effect6 || _cameraEffect == CameraFollowEffects::Effect8)
        sk::Time::SetTimeScale(0.05f);
    // Without normalEffect nothing here schedules the return to normal time scale.
    if (normalEffect) Invoke("After", 2.5f);
}

void CameraFollow::After() {
    sk::Time::SetTimeScale(1.0f);
    // Effect1 lands in LateUpdate's default case, so following stops and the camera stays put.
    _cameraEffect = CameraFollowEffects::Effect1;
    smooth = 10.0f;
    distance = 30.0f;
}

void CameraFollow::SetBackValues() {
    GetTransform().SetPosition(_pos);
    _cameraEffect = _effect;
    GetGameObject()->SetActive(false);
    smooth = smoothStart;
    distance = distanceStart;
}

void CameraFollow::SetForFirstTIme() {
    if (target) PlaceExactly();
}
