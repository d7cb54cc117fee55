/*
 * Runs a delayed one-time switch: Awake schedules ShowFullScreen, which turns full screen on and
 * saves the flag that makes later Awake calls return early.
 */
#include "state/FullScreenController.h"

#include "platform/core/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

void FullScreenController::Awake() {
    if (sk::PlayerPrefs::GetInt(keys::EnableFullScreen, 0) != 0) return;
    sk::Screen::SetFullScreen(false);
    Invoke("ShowFullScreen", 1.0f);
}

void FullScreenController::ShowFullScreen() {
    sk::Screen::SetFullScreen(true);
    // Saved only once the switch is made, so a run that ends within the first second tries again
    // on the next start.
    sk::PlayerPrefs::SetInt(keys::EnableFullScreen, 1);
}

const sk::MethodTable& FullScreenController::Methods() const {
    static const auto table = sk::MethodTable().Add("ShowFullScreen", &FullScreenController::ShowFullScreen);
    return table;
}
