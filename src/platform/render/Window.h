// The game's window with its OpenGL 3.3 core (or OpenGL ES 3.0) context, vsync and presentation. Keeps
// Screen's size equal to the drawable size in pixels and performs Screen::SetFullScreen switches.
//
//   auto window = sk::Window::Create({});
//   if (!window) return sk::Fail(window.Error());   // no display or no GL, and why
//
// Works on a machine without a display with SDL_VIDEODRIVER=offscreen (EGL on Mesa) and under xvfb-run.
// One window at a time.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Result.h"

namespace sk {

enum class GlApi { Desktop, Es };

struct WindowSettings {
    std::string title = "Skylark";
    int width = 1280;
    int height = 800;
    bool fullScreen = false;
    bool resizable = true;
    bool fitDisplay = false;  // shrink (keeping the proportions) to fit the display's usable area
    bool vsync = true;
    GlApi api = GlApi::Desktop;  // Es: the browser's flavour, for checking shaders stay portable
};

class Window {
public:
    // Null, after one log line saying why, when there is no display or no usable GL.
    static Result<std::unique_ptr<Window>> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Present();
    // Re-reads the drawable size into Screen (after a resize); cheap, called every frame by the renderer.
    void SyncSize();
    // Makes the current engine's Screen follow this window: its size, its full-screen flag and switches.
    void BindScreen();
    int Width() const;  // drawable pixels
    int Height() const;
    // Drawable pixels per window point (above 1 on high-density displays): SDL reports pointer positions in
    // points, Screen and cameras count pixels.
    float PixelsPerPoint() const;
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const;

    GlApi Api() const;
    std::string GlVersion() const;
    // The SDL window, for the input backend (SDL_Window*, type-erased so game code never sees SDL).
    void* NativeHandle() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk
