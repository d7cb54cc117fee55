// A blinking light: the red channel of its material pulses between 0 and a peak (or fades to 0 when not
// blinking); green, blue and alpha stay at 0.5.
#pragma once
#include "platform/core/Component.h"

enum class colorName { red = 0, blue = 1, green = 2 };

struct ColorValues {
    float colorVal = 0.0f;
    float colorMax = 1.0f;
    float speed = 3.0f;
    colorName _color = colorName::red;
};

class ColorValue : public sk::Component {
public:
    ColorValues _red, _blue, _green;
    bool blinkBlue = false, blinkRed = false, blinkGreen = false;

    void Update() override;

    // m - |(t wrapped into 0..2m) - m|: rising for m, falling for m, repeating.
    static float PingPong(float t, float m);

private:
    bool swapBlue = false, swapRed = false, swapGreen = false;
};
