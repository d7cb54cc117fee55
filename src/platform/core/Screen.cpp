/*
 * Keeps the screen size and full-screen flag in one state object looked up through the current
 * engine, so every call reads or changes the engine that is current at that moment.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace sk {
namespace {
struct ScreenState {
    int width = 1280;
    int height = 800;
    bool fullScreen = false;
    std::function<void(bool)> handler;
};
ScreenState& State() {
    return Engine::Current().RunState<ScreenState>();
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
void Screen::SetSize(int width, int height) {
    // Sizes of zero or less become 1, so 0 x 600 is stored as 1 x 600.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
bool Screen::FullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
    // The flag is stored first, so a handler that reads FullScreen() sees the new value.
    if (State().handler) State().handler(fullScreen);
}
void Screen::SetFullScreenHandler(std::function<void(bool)> handler) {
    State().handler = std::move(handler);
}

}  // namespace sk
