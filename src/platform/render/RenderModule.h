// Draws the scene once per frame (the engine's render step): every enabled camera in increasing depth,
// each clearing its rectangle as it says, then its visible renderers (opaque nearest first, the sky behind
// them, transparent ones farthest first, then particles). The 2-D overlay (Overlay()) is drawn after it by
// the UI passes; the frame is presented at the end of the frame.
//
// Headless (default constructor): no GL at all; every frame still fills the draw log and the 2-D command
// list, so tests see exactly which renderers each camera would draw.
//
//   auto window = sk::Window::Create({});
//   if (window) engine.AddModule(std::make_unique<sk::RenderModule>(**window));
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Module.h"
#include "platform/core/Result.h"
#include "platform/render/DrawLog.h"
#include "platform/render/Image.h"

namespace sk {

class Window;
class Draw2D;

struct RenderModuleSettings {
    bool presentAtEndFrame = true;  // false: the caller presents (tests read the frame back first)
    bool flatShading = false;       // one flat colour per renderer, no light, fog, sky or particles
};

class RenderModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Render;
    // Headless.
    RenderModule();
    // Draws into `window`, which must outlive the module.
    explicit RenderModule(Window& window, RenderModuleSettings settings = {});
    ~RenderModule() override;

    bool Headless() const { return window_ == nullptr; }
    RenderModuleSettings& Settings() { return settings_; }

    void Render() override;
    void EndFrame() override;

    // The last frame's draw log.
    const DrawLog& LastFrame() const { return log_; }
    // The 2-D overlay for the UI.
    Draw2D& Overlay() { return *overlay_; }

    // The pixels of the frame drawn so far (before it is presented); empty headless.
    Image ReadPixels() const;
    // Writes them as a PNG now; fails headless or when the file cannot be written.
    Status SaveScreenshot(const std::string& pngPath) const;
    // Writes the PNG at the end of this frame, after the UI and just before presenting, and tells `written`
    // how that went.
    void RequestScreenshot(const std::string& pngPath, std::function<void(const Status&)> written);
    void Present();
    // Waits until the GPU has drawn everything submitted (benchmarks time whole frames with it).
    void Finish();

    size_t DrawCalls() const { return drawCalls_; }

private:
    struct Scratch;
    void Collect();
    Window* window_ = nullptr;
    RenderModuleSettings settings_;
    DrawLog log_;
    std::unique_ptr<Draw2D> overlay_;
    std::unique_ptr<Scratch> scratch_;
    std::string pendingScreenshot_;
    std::function<void(const Status&)> screenshotWritten_;
    size_t drawCalls_ = 0;
};

}  // namespace sk
