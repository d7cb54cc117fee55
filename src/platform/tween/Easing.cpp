/*
 * Turns run progress into shaped progress with one closed formula per curve, and converts curves
 * to and from their names and stored numbers. Evaluate is the core: it hands punch to PunchShape,
 * pins both ends of the other curves, then picks the formula. EaseBetween applies the result to a
 * pair of values. The functions keep no state, so they can be called in any order.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>

#include "platform/tween/TextKey.h"

namespace sk {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;       // period 0.3
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;  // period 0.45

float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}

// Four arcs of one parabola, shifted so that neighbours meet at height 1. The second is centred on
// 1.5/2.75 and reaches 0.5/2.75 to either side, so its edges give 7.5625 * (0.5/2.75)^2 + 0.75 = 1
// and its lowest point is 0.75.
float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

// In-out curves built from an in-curve of power n: the first half speeds up, the second mirrors it.
float InOutPower(float p, float n) {
    // The factor 2^(n-1) makes both halves meet at 0.5. For n = 2, p = 0.25 gives 2 * 0.0625 =
    // 0.125 and p = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return p < 0.5f ? Pow(2.0f, n - 1.0f) * Pow(p, n) : 1.0f - Pow(-2.0f * p + 2.0f, n) / 2.0f;
}

// Needs p of at most 1: beyond it the fractional power gets a negative base and gives NaN.
float Spring(float p) {
    return (p + std::sin(kPi * p * (0.2f + 2.5f * p * p * p)) * Pow(1.0f - p, 2.2f)) *
           (1.0f + 1.2f * (1.0f - p));
}

// Indexed by the enumerator's number, so the order must match Ease exactly; a list that is too
// short still compiles and leaves null entries at the end.
const std::array<const char*, kEaseCount> kNames = {
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

}  // namespace

float Evaluate(Ease ease, float p) {
    // Both ends are exact for every curve, so a finished run lands precisely on its end value.
    if (ease == Ease::punch) return PunchShape(1.0f, p);
    // The formulas rely on this clamp: easeInExpo would give 2^-10 instead of 0 at p = 0, and the
    // circular curves could take the root of a negative number.
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::easeInQuad:
            return p * p;
        case Ease::easeOutQuad:
            return 1.0f - (1.0f - p) * (1.0f - p);
        case Ease::easeInOutQuad:
            return InOutPower(p, 2.0f);
        case Ease::easeInCubic:
            return p * p * p;
        case Ease::easeOutCubic:
            return 1.0f - Pow(1.0f - p, 3.0f);
        case Ease::easeInOutCubic:
            return InOutPower(p, 3.0f);
        case Ease::easeInQuart:
            return Pow(p, 4.0f);
        case Ease::easeOutQuart:
            return 1.0f - Pow(1.0f - p, 4.0f);
        case Ease::easeInOutQuart:
            return InOutPower(p, 4.0f);
        case Ease::easeInQuint:
            return Pow(p, 5.0f);
        case Ease::easeOutQuint:
            return 1.0f - Pow(1.0f - p, 5.0f);
        case Ease::easeInOutQuint:
            return InOutPower(p, 5.0f);
        case Ease::easeInSine:
            return 1.0f - std::cos(p * kPi / 2.0f);
        case Ease::easeOutSine:
            return std::sin(p * kPi / 2.0f);
        case Ease::easeInOutSine:
            return -(std::cos(kPi * p) - 1.0f) / 2.0f;
        case Ease::easeInExpo:
            return Pow(2.0f, 10.0f * p - 10.0f);
        case Ease::easeOutExpo:
            return 1.0f - Pow(2.0f, -10.0f * p);
        case Ease::easeInOutExpo:
            return p < 0.5f ? Pow(2.0f, 20.0f * p - 10.0f) / 2.0f
                            : (2.0f - Pow(2.0f, -20.0f * p + 10.0f)) / 2.0f;
        case Ease::easeInCirc:
            return 1.0f - std::sqrt(1.0f - p * p);
        case Ease::easeOutCirc:
            return std::sqrt(1.0f - (p - 1.0f) * (p - 1.0f));
        case Ease::easeInOutCirc:
            return p < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * p * p)) / 2.0f
                            : (std::sqrt(1.0f - Pow(-2.0f * p + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::linear:
            return p;
        case Ease::spring:
            return Spring(p);
        case Ease::easeInBounce:
            return 1.0f - OutBounce(1.0f - p);
        case Ease::easeOutBounce:
            return OutBounce(p);
        case Ease::easeInOutBounce:
            // Each half squeezes a whole bounce into half the range: p = 0.25 gives (1 -
            // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) / 2.0f
                            : (1.0f + OutBounce(2.0f * p - 1.0f)) / 2.0f;
        case Ease::easeInBack:
            // Stays below 0 until p passes 1.70158 / 2.70158, about 0.63; p = 0.5 gives about
            // -0.088.
            return (kBack + 1.0f) * p * p * p - kBack * p * p;
        case Ease::easeOutBack: {
            const float q = p - 1.0f;
            return 1.0f + (kBack + 1.0f) * q * q * q + kBack * q * q;
        }
        case Ease::easeInOutBack: {
            const float q = 2.0f * p;
            if (p < 0.5f) return q * q * ((kBackInOut + 1.0f) * q - kBackInOut) / 2.0f;
            const float r = q - 2.0f;
            return (r * r * ((kBackInOut + 1.0f) * r + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::easeInElastic:
            // The 10.75 offset puts a crest at the end: at p = 1 the sine is sin(-pi/2) = -1, so
            // the product is 1.
            return -Pow(2.0f, 10.0f * p - 10.0f) * std::sin((10.0f * p - 10.75f) * kElastic);
        case Ease::easeOutElastic:
            return Pow(2.0f, -10.0f * p) * std::sin((10.0f * p - 0.75f) * kElastic) + 1.0f;
        case Ease::easeInOutElastic:
            return p < 0.5f
                       ? -(Pow(2.0f, 20.0f * p - 10.0f) * std::sin((20.0f * p - 11.125f) * kElasticInOut)) /
                             2.0f
                       : Pow(2.0f, -20.0f * p + 10.0f) * std::sin((20.0f * p - 11.125f) * kElasticInOut) /
                                 2.0f +
                             1.0f;
        case Ease::punch:
            return PunchShape(1.0f, p);
    }
    // Reached only by a number outside the enumerators, which then behaves as linear.
    return p;
}

float EaseBetween(Ease ease, float start, float end, float p) {
    // Weighted form, so f = 1 gives `end` bit for bit.
    const float f = Evaluate(ease, p);
    return start * (1.0f - f) + end * f;
}

float PunchShape(float amplitude, float p) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    // One swing takes 0.3 of the run, so p = 0.075 is a quarter swing and gives about 0.59 of the
    // amplitude. Without the cut above, p = 1 would leave just under a thousandth of it behind.
    return amplitude * Pow(2.0f, -10.0f * p) * std::sin(2.0f * kPi * p / 0.3f);
}

const char* EaseName(Ease ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[static_cast<size_t>(index)] : "?";
}

std::optional<Ease> EaseFromName(const std::string& name) {
    const std::string wanted = LowerKey(name);
    for (int i = 0; i < kEaseCount; ++i)
        if (LowerKey(kNames[static_cast<size_t>(i)]) == wanted) return static_cast<Ease>(i);
    return std::nullopt;
}

std::optional<Ease> EaseFromNumber(int number) {
    // The cast below relies on the enumerators running from 0 to 32 without a gap.
    if (number < 0 || number >= kEaseCount) return std::nullopt;
    return static_cast<Ease>(number);
}

}  // namespace sk
