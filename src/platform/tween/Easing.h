// Easing curves of the tween service: progress p in 0..1 in, shaped progress out (0 at p = 0, 1 at p = 1,
// except punch, which starts and ends at 0). Component fields store a curve as its number, so the
// enumerator values are fixed and must never be reordered.
#pragma once
#include <optional>
#include <string>

namespace sk {

enum class Ease : int {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
};
constexpr int kEaseCount = 33;
constexpr Ease kDefaultEase = Ease::easeOutExpo;

// Shaped progress for p (clamped to 0..1). Back and elastic curves overshoot, spring overshoots and
// settles. Punch as a curve wobbles around the start and returns to it (amplitude 1 of the distance).
float Evaluate(Ease ease, float p);
// start + (end - start) * Evaluate(ease, p).
float EaseBetween(Ease ease, float start, float end, float p);

// The punch shape: amplitude * 2^(-10 p) * sin(2 pi p / 0.3), forced to exactly 0 at and beyond both ends so
// a punched value always settles where it began.
float PunchShape(float amplitude, float p);

// Curve names as game data writes them ("easeOutExpo", "linear"); matched regardless of letter case.
const char* EaseName(Ease ease);
std::optional<Ease> EaseFromName(const std::string& name);
std::optional<Ease> EaseFromNumber(int number);

}  // namespace sk
