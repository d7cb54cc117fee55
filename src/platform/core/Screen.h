// The size of the game's screen in pixels, and full-screen mode, of the current engine. Every engine starts
// at 1280 x 800 (the fixed screen of headless runs); the window backend keeps the size current and performs
// full-screen switches.
#pragma once
#include <functional>

namespace sk {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // The window backend installs what a full-screen switch does; without one only the flag changes.
    static void SetFullScreenHandler(std::function<void(bool)> handler);
};

}  // namespace sk
