// Small numeric helpers shared by the flight model, the cameras and the HUD.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace sk::mathf {

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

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
                             float maxSpeed = std::numeric_limits<float>::infinity(),
                             float deltaTime = 0.0f) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

// The flight's and the HUD's per-frame numbers (pushes, turn degrees, easing fractions) were tuned on a
// game that ran at 60 frames per second. They are kept as they are and read as "per 60 fps frame", and
// the helpers below spread them over the real frame time, so every frame rate flies like 60 fps does.
inline constexpr float kDesignFrameSeconds = 1.0f / 60.0f;

// How many 60 fps frames `deltaTime` stands for: a push or a turn per frame is multiplied by it. Exactly
// 1 at 60 fps, so the design's own numbers pass through untouched there.
inline float DesignFrames(float deltaTime) {
    return deltaTime / kDesignFrameSeconds;
}

// The share of a gap closed over `deltaTime` by a follow that closes `perFrame` of it (clamped into
// 0..1) in every 60 fps frame: 1 - (1 - k)^n. Two half-length frames thus close what one full frame
// does, where k * n would overshoot at low rates and lag at high ones. Worked in double so that n = 1
// gives back k bit for bit.
inline float FrameFraction(float perFrame, float deltaTime) {
    const double keep = 1.0 - static_cast<double>(Clamp01(perFrame));
    return static_cast<float>(1.0 - std::pow(keep, static_cast<double>(DesignFrames(deltaTime))));
}

// Easing by fraction: a rate k closes clamp(k / 60, 0, 1) of the gap per 60 fps frame, and the same
// share of it per 1/60 s at any other frame rate; a fraction of 1 snaps.
inline float EaseFraction(float rate, float deltaTime) {
    return FrameFraction(rate * kDesignFrameSeconds, deltaTime);
}

}  // namespace sk::mathf
