/*
 * Sets up SDL's environment, then creates the window. The changes apply to the whole process and
 * outlast the call.
 */
#include "support/OffscreenWindow.h"

#include <cstdlib>

namespace test {

sk::Result<std::unique_ptr<sk::Window>> OpenOffscreenWindow(int width, int height, sk::GlApi api) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    unsetenv("DISPLAY");
    sk::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.api = api;
    return sk::Window::Create(settings);
}

}  // namespace test
