// The size a window opens at on a display: the asked size, scaled down (keeping its proportions) when
// it would not fit the display's usable area.
#pragma once

namespace sk {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// `usable` is the display's area without panels; a window manager's title bar still has to fit, so
// `decoration` pixels are kept free above the window. A usable area of zero leaves the size alone.
WindowSize FitWindowSize(WindowSize wanted, WindowSize usable, int decoration = 40);

}  // namespace sk
