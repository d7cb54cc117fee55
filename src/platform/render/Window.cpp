/*
 * Opens an SDL window with an OpenGL context, keeps its drawable size and full-screen state, and
 * tears both down in reverse order. Create builds everything in steps and undoes the finished ones
 * when a later step fails, so a Window object exists only with a working context. Sizes flow from
 * SDL through SyncSize into impl_ and, when an engine exists, on to Screen. Full-screen requests
 * come the other way, through the handler BindScreen installs, and end in SyncSize again.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/WindowFit.h"
#include "platform/render/WindowManager.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/RasterThreads.h"

namespace sk {

// windowed holds a meaningful place and size only while coveringDisplay is true.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlApi api = GlApi::Desktop;
    int width = 0, height = 0;
    bool fullScreen = false;
    SDL_Rect windowed{};  // where the window was before it covered the display by itself
    bool coveringDisplay = false;
};

namespace {

// SDL reads these attributes when the window and context are created, so this must run before
// both. The reset clears whatever an earlier request left behind.
void RequestContext(GlApi api) {
    SDL_GL_ResetAttributes();
    if (api == GlApi::Es) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Create(const WindowSettings& settings) {
    // Checked before SDL is touched, so this refusal has nothing to undo.
    if (gl::ContextAlive()) {
        return Fail("cannot open a window: one is open already");
    }
    // SDL counts these starts. Once this one succeeds, each later failure in Create quits the
    // subsystem once, and otherwise the destructor does.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(std::string("no display available (") + SDL_GetError() + "): cannot open a window");
    }
    auto impl = std::make_unique<Impl>();
    impl->api = settings.api;
    RequestContext(settings.api);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowSize size{settings.width, settings.height};
    SDL_Rect usable{};
    // An offscreen driver's display is make-believe: nothing there can be clipped off.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name may be null, which must not reach std::string.
    const bool realDisplay = driver && std::string(driver) != "offscreen";
    if (settings.fitDisplay && realDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = FitWindowSize(size, {usable.w, usable.h});
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags);
    if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
    const char* const apiName = settings.api == GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    if (!impl->window || !impl->context) {
        // The message is put together before the cleanup, because the calls below may replace
        // SDL's error text and quitting video drops the driver name.
        std::string why =
            fmt::format("no {} window available on video driver '{}' ({})", apiName,
                        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", SDL_GetError());
        if (impl->window) SDL_DestroyWindow(impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(std::move(why));
    }
    // The version queries below ask the current context, so it has to be made current first.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    const int version = epoxy_gl_version();
    const bool es = !epoxy_is_desktop_gl();
    // epoxy gives the version as ten times the major plus the minor, so 3.3 reads as 33 and 3.0 as
    // 30. The limit follows the kind of context actually received, not the one requested.
    if (version < (es ? 30 : 33)) {
        SDL_GL_DeleteContext(impl->context);
        SDL_DestroyWindow(impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(fmt::format("no {} window available: the driver offers version {}.{}", apiName,
                                version / 10, version % 10));
    }
    // Without vsync support (offscreen drivers) frames simply run free.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    impl->fullScreen = settings.fullScreen;
    // Comes after the last check that can fail, so the failure paths above need no matching
    // OnContextDestroying.
    gl::OnContextCreated(es);
    gl::SpreadRasterThreads();

    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // Fills in the width and height that the log line below prints; until then they are zero.
    window->SyncSize();
    log::Info("window {}x{} on '{}': {}", window->Width(), window->Height(), SDL_GetCurrentVideoDriver(),
              window->GlVersion());
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

void Window::BindScreen() {
    Screen::SetFullScreen(impl_->fullScreen);
    // The handler keeps a bare pointer to this window, which is why the destructor has to remove
    // it.
    Screen::SetFullScreenHandler([this](bool on) { SetFullScreen(on); });
    SyncSize();
}

Window::~Window() {
    // The switch handler is the engine's; an engine that is already gone took it along.
    if (Engine::Exists()) Screen::SetFullScreenHandler(nullptr);
    // GL calls act on the current context, so this window's own is selected before its resources
    // go, and the context is deleted only after that.
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    gl::OnContextDestroying();
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_GL_SwapWindow(impl_->window);
}

void Window::SyncSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    // The last good size is kept, so Width and Height do not drop to zero.
    if (w <= 0 || h <= 0) return;  // minimised
    impl_->width = w;
    impl_->height = h;
    // A window may open before the engine that draws into it; the renderer binds it then.
    if (Engine::Exists() && (Screen::Width() != w || Screen::Height() != h)) Screen::SetSize(w, h);
}

int Window::Width() const {
    return impl_->width;
}
int Window::Height() const {
    return impl_->height;
}

float Window::PixelsPerPoint() const {
    int points = 0, ignored = 0;
    SDL_GetWindowSize(impl_->window, &points, &ignored);
    // Only the widths are compared: 2560 pixels over 1280 points give 2. With either width unknown
    // the ratio falls back to 1.
    return points > 0 && impl_->width > 0 ? static_cast<float>(impl_->width) / static_cast<float>(points)
                                          : 1.0f;
}

void Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == impl_->fullScreen) return;
    SDL_Window* window = impl_->window;
    // A window that covered the display by itself must also leave that way, whatever
    // HasWindowManager would say by then, since SDL was never told it was full screen.
    if (impl_->coveringDisplay || (fullScreen && !HasWindowManager(window))) {
        // SDL would ask a window manager that is not there and then believe the switch happened.
        if (fullScreen) {
            SDL_Rect display{};
            // The display index is negative on error; the first display is used then.
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
                log::Warn("full-screen switch failed: {}", SDL_GetError());
                return;
            }
            // Saved before the border, position and size change, since these values are what the
            // way back restores.
            SDL_GetWindowPosition(window, &impl_->windowed.x, &impl_->windowed.y);
            SDL_GetWindowSize(window, &impl_->windowed.w, &impl_->windowed.h);
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        } else {
            SDL_SetWindowBordered(window, SDL_TRUE);
            SDL_SetWindowSize(window, impl_->windowed.w, impl_->windowed.h);
            SDL_SetWindowPosition(window, impl_->windowed.x, impl_->windowed.y);
        }
        impl_->coveringDisplay = fullScreen;
    } else if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warn("full-screen switch failed: {}", SDL_GetError());
        return;
    }
    // Reached only when the switch was made: both failures return earlier and leave the flag
    // alone, so the same request can be tried again.
    impl_->fullScreen = fullScreen;
    // Picks up the new drawable size at once, for Screen and for the log line.
    SyncSize();
    log::Info("full screen {}: window {}x{}", fullScreen ? "on" : "off", impl_->width, impl_->height);
}

bool Window::FullScreen() const {
    return impl_->fullScreen;
}

GlApi Window::Api() const {
    return impl_->api;
}

std::string Window::GlVersion() const {
    // glGetString can return null, and building a std::string from null is undefined, hence the
    // question marks.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " / " + (renderer ? renderer : "?");
}

// The window stays owned by this object; the pointer is dead once the destructor has run.
void* Window::NativeHandle() const {
    return impl_->window;
}

}  // namespace sk
