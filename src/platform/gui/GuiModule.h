// The UI module: lays the canvases out, delivers pointer events to the retained UI, draws the canvases
// and runs the immediate-mode passes' drawing, then the camera fade on top of everything.
//
//   engine.AddModule(std::make_unique<sk::RenderModule>(...));
//   engine.AddModule(std::make_unique<sk::GuiModule>());   // after the renderer: it draws over its frame
//
// Per frame: (1) after input is polled, canvases follow the screen size and pointer events are delivered;
// (5) after the 3-D cameras, every active root canvas is drawn through its UI camera in sortingOrder;
// (6) the repaint pass opens the overlay for Gui::DrawTexture, and closes with the camera-fade quad.
// Without a renderer module it draws into a recording overlay of its own.
#pragma once
#include <memory>

#include "platform/core/Module.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/TextCache.h"

namespace sk {

class Draw2D;

class GuiModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Gui;
    GuiModule();
    ~GuiModule() override;

    // The module of the current engine, or null.
    static GuiModule* Current();

    void DeliverMessages() override;
    void Render() override;
    void BeginGuiPass(GuiPass pass) override;
    void EndGuiPass(GuiPass pass) override;

    ui::EventSystem& Events() { return events_; }
    ui::TextCache& Texts() { return texts_; }
    // Where the UI draws: the renderer's overlay, or the module's own.
    Draw2D& Overlay();

private:
    ui::EventSystem events_;
    ui::TextCache texts_;
    std::unique_ptr<Draw2D> ownOverlay_;
};

}  // namespace sk
