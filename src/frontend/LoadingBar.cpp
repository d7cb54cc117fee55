/*
 * Turns the material's clamped "_Progress" into its complement, 0.25 giving a fill of 0.75.
 */
#include "frontend/LoadingBar.h"

#include <algorithm>

void LoadingBar::LateUpdate() {
    if (!material || !fill) return;
    fill->fillAmount = 1.0f - std::clamp(material->GetFloat("_Progress", 1.0f), 0.0f, 1.0f);
}
