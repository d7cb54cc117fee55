/*
 * Picks the canvas match weight once, at start; a later change of window size does not update it.
 */
#include "host/ResetCanvasScale.h"

#include "platform/core/Screen.h"
#include "platform/gui/CanvasScaler.h"

float ResetCanvasScale::MatchFor(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 0.0f;
    // Integer division: 1920 / 1080 gives 1 and so 0, 2400 / 1080 gives 2 and so 1.
    return screenWidth / screenHeight > 1 ? 1.0f : 0.0f;
}

void ResetCanvasScale::Start() {
    if (auto* scaler = GetGameObject()->GetComponent<sk::ui::CanvasScaler>())
        scaler->matchWidthOrHeight = MatchFor(sk::Screen::Width(), sk::Screen::Height());
}
