/*
 * Tells whether an X11 window manager is present by reading a property of the root window. Other
 * video drivers, or a failed SDL query, count as managed.
 */
#include "platform/render/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SKYLARK_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sk {

bool HasWindowManager(SDL_Window* window) {
#if defined(SKYLARK_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A compliant window manager keeps this property on the root window, naming a window of its own.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The lookup asks for an existing atom only, so None means no client has registered the name
    // and the property cannot be set.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    const bool present = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return present;
#else
    (void)window;
    return true;
#endif
}

}  // namespace sk
