#include "platform/render/RenderModule.h"

#include <epoxy/gl.h>

#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Draw2D.h"
#include "platform/render/FramePlan.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/SceneRenderer.h"
#include "platform/render/gl/StillFrame.h"

namespace sk {

struct RenderModule::Scratch {
    render::FramePlanner planner;
    gl::ShadowPass shadow;
    gl::SceneRenderer scene;
    gl::StillFrame still;
    // The clouds' clock: the real time that passed while time was not standing still, so they neither
    // drift under a kept picture nor jump when the world moves again.
    double cloudClock = 0.0;
    std::optional<double> lastUnscaled;
};

RenderModule::RenderModule()
    : overlay_(std::make_unique<Draw2D>(false)), scratch_(std::make_unique<Scratch>()) {}

RenderModule::RenderModule(Window& window, RenderModuleSettings settings)
    : window_(&window),
      settings_(settings),
      overlay_(std::make_unique<Draw2D>(true)),
      scratch_(std::make_unique<Scratch>()) {
    window.BindScreen();
    // Building the programs now keeps the first frame from paying for it.
    if (!gl::Device::Get()) log::Error("the renderer cannot draw: its shaders did not build");
}

RenderModule::~RenderModule() = default;

namespace {

gl::FrameLighting CurrentLighting() {
    gl::FrameLighting l;
    if (const Light* sun = Light::Main()) {
        l.lightDir = sun->Direction();
        l.lightColor = glm::vec3(sun->color) * sun->intensity;
        l.hasLight = true;
    }
    const RenderLook& look = Engine::Current().RunState<RenderLook>();
    l.ambient = glm::vec3(look.ambientLight);
    if (look.fog) {
        const float start = look.fogStartDistance;
        const float end = std::max(look.fogEndDistance, start + 1e-3f);
        l.fog = {1.0f, end, 1.0f / (end - start)};
    }
    l.fogColor = glm::vec3(look.fogColor);
    return l;
}

}  // namespace

void RenderModule::Render() {
    overlay_->BeginFrame();
    if (window_) window_->SyncSize();
    scratch_->planner.Plan(log_);
    drawCalls_ = 0;
    if (!window_) return;
    gl::Device* device = gl::Device::Get();
    if (!device) return;

    gl::FrameLighting lighting = CurrentLighting();
    // While time stands still the clouds hold too, so the world's picture can be kept (see StillFrame.h).
    const bool standstill = Engine::Current().Clock().timeScale == 0.0f;
    const double now = Engine::Current().Clock().unscaledTime;
    if (scratch_->lastUnscaled && !standstill) scratch_->cloudClock += now - *scratch_->lastUnscaled;
    scratch_->lastUnscaled = now;
    lighting.time = static_cast<float>(scratch_->cloudClock);
    uint64_t fingerprint = 0;
    if (standstill) {
        fingerprint = gl::FrameFingerprint(scratch_->planner, lighting, Screen::Width(), Screen::Height(),
                                           settings_.flatShading);
        if (scratch_->still.Show(fingerprint, Screen::Width(), Screen::Height())) {
            glFlush();
            return;
        }
    } else {
        scratch_->still.Drop();
    }
    if (!settings_.flatShading)
        lighting.shadow = scratch_->shadow.Draw(*device, scratch_->planner.Renderers(), lighting.hasLight,
                                                lighting.lightDir);
    // Smooth edges for the world; the 2-D overlay is drawn after the resolve, straight into the window.
    const bool sampled = !settings_.flatShading && RenderSettings::quality == RenderQuality::High &&
                         device->BindSampledTarget(Screen::Width(), Screen::Height());
    if (!sampled) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Whatever no camera covers stays black rather than showing the last frame.
    const auto first = scratch_->planner.begin();
    const bool firstCoversAll =
        first != scratch_->planner.end() && first->pixelRect.x <= 0.0f && first->pixelRect.y <= 0.0f &&
        first->pixelRect.width >= static_cast<float>(Screen::Width()) &&
        first->pixelRect.height >= static_cast<float>(Screen::Height()) &&
        (first->clear == CameraClearFlags::Skybox || first->clear == CameraClearFlags::SolidColor);
    if (!firstCoversAll) {
        glViewport(0, 0, Screen::Width(), Screen::Height());
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const render::CameraPass& pass : scratch_->planner)
        if (!pass.hidden) drawCalls_ += scratch_->scene.Draw(*device, pass, lighting, settings_.flatShading);
    if (sampled) device->ResolveSampledTarget();
    if (standstill) scratch_->still.Keep(fingerprint, Screen::Width(), Screen::Height());
    // A software rasterizer starts on the world only now, while the 2-D overlay is walked and submitted,
    // instead of at the swap.
    glFlush();
}

void RenderModule::EndFrame() {
    if (overlay_->InPass()) overlay_->End();
    if (!pendingScreenshot_.empty()) {
        const Status saved = SaveScreenshot(pendingScreenshot_);
        pendingScreenshot_.clear();
        if (screenshotWritten_)
            std::exchange(screenshotWritten_, nullptr)(saved);
        else if (!saved)
            log::Error("{}", saved.Error());
    }
    if (window_ && settings_.presentAtEndFrame) window_->Present();
}

Image RenderModule::ReadPixels() const {
    if (!window_ || !gl::Device::Get()) return {};
    const int w = window_->Width(), h = window_->Height();
    Image image(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

Status RenderModule::SaveScreenshot(const std::string& pngPath) const {
    Image image = ReadPixels();
    if (image.Empty()) return Fail("no screenshot " + pngPath + ": nothing is drawn without a window");
    // The window's alpha is whatever blending left there; a screenshot is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return WritePng(image, pngPath);
}

void RenderModule::RequestScreenshot(const std::string& pngPath, std::function<void(const Status&)> written) {
    pendingScreenshot_ = pngPath;
    screenshotWritten_ = std::move(written);
}

void RenderModule::Present() {
    if (window_) window_->Present();
}

void RenderModule::Finish() {
    if (window_ && gl::Device::Get()) glFinish();
}

}  // namespace sk
