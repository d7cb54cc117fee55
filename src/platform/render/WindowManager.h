// Whether a window manager looks after the window. Full screen on X11 is a request to the window manager;
// on a bare X server (Xvfb, a kiosk) nobody answers it, so the window has to cover the display itself.
#pragma once

struct SDL_Window;

namespace sk {

// True on every video driver but X11, and on X11 when a window manager announces itself on the root window.
bool HasWindowManager(SDL_Window* window);

}  // namespace sk
