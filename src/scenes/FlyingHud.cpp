#include "scenes/FlyingHud.h"

#include "flight/Slider.h"
#include "hud/HudKeys.h"
#include "hud/UIManager.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/HudSections.h"
#include "ui/ClickEventManager.h"
#include "ui/GUIClickEvent.h"
#include "ui/MoveUIBase.h"
#include "ui/UIAnimation.h"

namespace scenes {
namespace {

// Throttle layout (reference pixels of 1280 x 800): the track runs from world height -3.5 (120 px
// above the bottom edge) up 200 px; the touch area covers the lower 45 % of the right edge.
void BuildThrottle(sk::GameObject* canvas, FlyingHud& hud) {
    const glm::vec2 bottomRight(1.0f, 0.0f);
    sk::GameObject* panel =
        UiObject("ThrottlePanel", canvas, bottomRight, {1.0f, 0.0f}, {-24.0f, 24.0f}, {130.0f, 360.0f});
    sk::GameObject* area =
        UiObject("Throttle", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {130.0f, 360.0f});
    auto* areaImage =
        AddImage(area, art::Panel(64, 128, 24, {0.08f, 0.12f, 0.2f, 0.35f}, {0.6f, 0.8f, 1.0f, 0.5f}));
    areaImage->raycastTarget = true;
    sk::GameObject* track =
        UiObject("ThrottleTrack", area, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 96.0f}, {14.0f, 200.0f});
    AddImage(track, art::Panel(14, 64, 7, {0.05f, 0.07f, 0.1f, 0.85f}, {0.3f, 0.4f, 0.5f, 0.9f}));
    sk::GameObject* glow = UiObject("Glow", area, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 96.0f}, {34.0f, 200.0f});
    AddImage(glow, art::Glow(32, 128, {0.1f, 0.9f, 0.4f, 0.5f}, {1.0f, 0.85f, 0.2f, 0.95f}));
    sk::GameObject* top =
        UiObject("ThrottleTop", area, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 296.0f}, {1.0f, 1.0f});
    sk::GameObject* handle =
        UiObject("ThrottleButton", area, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 96.0f}, {72.0f, 48.0f});
    AddImage(handle, art::Knob(64, {0.85f, 0.88f, 0.92f, 1.0f}))->raycastTarget = false;

    auto* slider = area->AddComponent<Slider>();
    slider->throttleButton = handle->GetComponent<sk::ui::Image>();
    slider->glow = glow->GetComponent<sk::ui::Image>();
    slider->maxPos = top;
    slider->translationSpeed = 12.0f;
    hud.throttle = area;
}

void BuildBanner(sk::GameObject* canvas, FlyingHud& hud) {
    sk::GameObject* banner =
        UiObject("MissionBanner", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -36.0f}, {560.0f, 84.0f});
    AddImage(banner, art::Panel(140, 42, 18, {0.05f, 0.1f, 0.22f, 0.78f}, {0.95f, 0.8f, 0.3f, 0.95f}));
    sk::GameObject* label =
        UiObject("MissionText", banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {540.0f, 70.0f});
    auto* text = label->AddComponent<sk::ui::Text>();
    text->text = "驾驶飞机穿过圆环";
    text->fontSize = 40;
    text->alignment = sk::ui::TextAnchor::MiddleCenter;
    text->color = {1.0f, 0.97f, 0.85f, 1.0f};
    text->raycastTarget = false;
    hud.ui->popUpGuiText = text;
    // It waits two units above its place and slides down into view as the flight begins.
    auto* slide = banner->AddComponent<MoveUIBase>();
    slide->yDir = true;
    slide->up = true;
    slide->addValue = 2;
    slide->time = 0.8f;
    slide->delay = 0.4f;
    slide->effectType = sk::Ease::easeOutBack;
    slide->directPlay = true;
    hud.ui->sidePopUpTop = slide;
    hud.banner = banner;
}

// Flip-books beside the throttle: a spinning propeller and an engine lamp, both in sprite mode. In UI-image
// mode every picture shown is copied through the GPU and read back, and each read-back waits for
// everything drawn so far: twenty a second in flight stalled a software rasterizer's frames.
void BuildEngineIndicators(FlyingHud& hud) {
    sk::GameObject* panel = hud.throttle->GetTransform().Parent()->Owner();
    sk::GameObject* propeller =
        UiObject("EnginePropeller", panel, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {64.0f, 64.0f});
    auto* propellerImage = AddImage(propeller, art::Propeller(64, 0.0f, {0.9f, 0.9f, 0.95f, 1.0f}));
    propellerImage->raycastTarget = false;
    auto* spin = propeller->AddComponent<UIAnimation>();
    spin->sprites = true;
    spin->_spriteTarget = propellerImage;
    spin->_loading = art::PropellerTurn(64, {0.9f, 0.9f, 0.95f, 1.0f});
    spin->delay = 0.05f;
    spin->loop = true;
    spin->fromStart = true;

    sk::GameObject* lamp =
        UiObject("EngineLamp", panel, {0.0f, 1.0f}, {0.5f, 0.5f}, {18.0f, -18.0f}, {22.0f, 22.0f});
    auto* lampImage = AddImage(lamp, art::Lamp(32, {0.2f, 1.0f, 0.35f, 1.0f}, true));
    lampImage->raycastTarget = false;
    auto* blink = lamp->AddComponent<UIAnimation>();
    blink->_loading = {art::Lamp(32, {0.2f, 1.0f, 0.35f, 1.0f}, true),
                       art::Lamp(32, {0.2f, 1.0f, 0.35f, 1.0f}, false)};
    blink->sprites = true;
    blink->_spriteTarget = lampImage;
    blink->delay = 0.5f;
    blink->loop = true;
    blink->fromStart = true;
}

}  // namespace

FlyingHud BuildFlyingHud() {
    FlyingHud hud;
    hud.canvas = sk::ui::CreateObject("HUD");
    hud.canvas->AddComponent<sk::ui::Canvas>();
    hud.canvas->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    hud.ui = hud.canvas->AddComponent<UIManager>();
    hud.playArea = sk::ui::CreateFilling("PlayArea", hud.canvas);
    hud.ui->playArea = hud.playArea;
    BuildHudGauges(hud.canvas, hud.playArea, *hud.ui);
    BuildHudControls(hud.playArea, *hud.ui);
    hud.radar = BuildRadar(hud.playArea);
    BuildThrottle(hud.playArea, hud);
    BuildBanner(hud.canvas, hud);
    BuildEngineIndicators(hud);
    BuildPauseScreen(hud.canvas, *hud.ui);

    // The click layer gathers the images present now, so it comes last.
    sk::GameObject* clicks = sk::GameObject::Create("ClickEvents");
    clicks->AddComponent<GUIClickEvent>();
    clicks->AddComponent<ClickEventManager>();
    clicks->AddComponent<HudKeys>();
    return hud;
}

}  // namespace scenes
