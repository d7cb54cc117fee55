/*
 * Ties the UI to the engine's frame hooks. Everything is drawn into the Draw2D that Overlay
 * returns, which each hook asks for anew; the module's own one is created on first need and then
 * kept.
 */
#include "platform/gui/GuiModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasDraw.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderModule.h"
#include "platform/tween/CameraFade.h"

namespace sk {

GuiModule::GuiModule() = default;
GuiModule::~GuiModule() = default;

GuiModule* GuiModule::Current() {
    return Engine::Exists() ? Engine::Current().GetModule<GuiModule>() : nullptr;
}

Draw2D& GuiModule::Overlay() {
    if (RenderModule* render = Engine::Current().GetModule<RenderModule>()) return render->Overlay();
    if (!ownOverlay_) ownOverlay_ = std::make_unique<Draw2D>(false);
    return *ownOverlay_;
}

void GuiModule::DeliverMessages() {
    // Canvases are refreshed before the touches, so hit tests see this frame's layout.
    ui::Canvas::RefreshAll();
    events_.Process(Input::State());
}

void GuiModule::Render() {
    Draw2D& draw = Overlay();
    if (&draw == ownOverlay_.get()) draw.BeginFrame();  // the renderer begins its own overlay's frame
    for (ui::Canvas* canvas : ui::Canvas::DrawOrder()) ui::DrawCanvas(*canvas, draw, texts_);
}

void GuiModule::BeginGuiPass(GuiPass pass) {
    Draw2D& draw = Overlay();
    // Opened for the repaint pass only; EndGuiPass closes it under the same condition.
    if (pass == GuiPass::Repaint) draw.Begin(Draw2D::Origin::TopLeft);
    Gui::BeginPass(pass, &draw);
}

void GuiModule::EndGuiPass(GuiPass pass) {
    Gui::EndPass();
    if (pass != GuiPass::Repaint) return;
    Draw2D& draw = Overlay();
    const glm::vec4 fade = CameraFade::Color();
    // Drawn last, just before the overlay closes, so it covers what OnGUI drew; a fully
    // transparent fade records no quad.
    if (fade.a > 0.0f)
        draw.DrawRect({0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                      fade);
    draw.End();
}

}  // namespace sk
