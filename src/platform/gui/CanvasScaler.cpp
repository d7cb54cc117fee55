/*
 * Blends the width and height ratios as base-2 logarithms; a size that is not positive gives 1,
 * which keeps log2 off zero and negative input.
 */
#include "platform/gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace sk::ui {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Twice the width and half the height at match 0.5: 1 + (-1 - 1) * 0.5 = 0, so the factor is
    // 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace sk::ui
