// Small numeric helpers shared by the flight model, the cameras and the HUD.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace sk::mathf {

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The signed shortest turn from `current` to `target`, in degrees: (target - current) wrapped into
// 0..360, minus 360 when above 180.
inline float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Critically damped follow of `current` toward `target`. `velocity` is the caller's rate memory, kept
// between frames; `smoothTime` the smoothing time; `maxSpeed` the rate limit. It never overshoots.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0.0f) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float k = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * k) * e;
    float result = target + (change + k) * e;
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = 0.0f;
    }
    return result;
}

// The damped follow the short way round: toward current + DeltaAngle(current, target).
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0.0f) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

// Easing by fraction: the share clamp(rate * dt, 0, 1) of the gap; a fraction of 1 snaps.
inline float EaseFraction(float rate, float deltaTime) { return Clamp01(rate * deltaTime); }

}  // namespace sk::mathf
