// Scales a canvas's layout with the screen: layouts are authored for the reference resolution, and one
// canvas unit becomes ScaleFactor() screen pixels. The match weight blends fitting the width (0) and
// fitting the height (1), on a logarithmic scale so that 0.5 treats a wider and a taller screen alike.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace sk::ui {

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 800.0f};
    float matchWidthOrHeight = 0.0f;  // 0: by width, 1: by height

    // Screen pixels per canvas unit for a canvas of `screen` pixels.
    float ScaleFactor(glm::vec2 screen) const;
};

}  // namespace sk::ui
