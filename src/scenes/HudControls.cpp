// The in-flight buttons and the pause screen. Brake and landing gear answer to their click names; the
// pause, resume, menu and drop buttons are bound to the run's session methods.
#include "hud/UIManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/HudSections.h"
#include "ui/Texts.h"

namespace scenes {
namespace {

const glm::vec4 kLabel{1.0f, 0.97f, 0.88f, 1.0f};

// A round picture button; "DontSelect" arms the click without press feedback, "NotUi" keeps it round.
sk::ui::Image* RoundButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, float size, const std::shared_ptr<sk::Texture>& picture) {
    // The anchor doubles as the pivot, so the position is the gap from the parent's corner to the
    // button's own: the pause button at {-30, -30} keeps 30 units clear of the top and right
    // edges.
    sk::GameObject* o = UiObject(name, parent, anchor, anchor, position, {size, size});
    o->SetTag("DontSelect");
    return AddImage(o, sk::ui::Sprite::Create(picture, glm::vec2(0.0f)));
}

// Pivots on its middle, unlike RoundButton, and binds no click; the caller does that. The panel is
// drawn at half size, 150 by 42 for a 300 by 84 button, and the label is a child of full size so
// the text centres over it.
sk::GameObject* LabelledButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size, const std::string& textKey,
                               const glm::vec4& fill) {
    sk::GameObject* o = UiObject(name, parent, anchor, {0.5f, 0.5f}, position, size);
    o->SetTag("DontSelect");
    AddImage(o, art::Panel(int(size.x / 2), int(size.y / 2), 14, fill, {1.0f, 0.95f, 0.8f, 0.95f}));
    sk::GameObject* label = UiObject(name + "Label", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    AddText(label, Texts::Get(textKey), 34, sk::ui::TextAnchor::MiddleCenter, kLabel);
    return o;
}

// The drop buttons all take the same place at the bottom middle, so showing two at once would
// stack them; each starts hidden. The method is a name in a string, so the compiler will not
// notice if the session's method is renamed.
sk::GameObject* DropButton(const std::string& name, sk::GameObject* parent, const std::string& textKey,
                           const std::string& method, const glm::vec4& fill) {
    sk::GameObject* o =
        LabelledButton(name, parent, {0.5f, 0.0f}, {0.0f, 95.0f}, {220.0f, 90.0f}, textKey, fill);
    BindToSession(o, method);
    o->SetActive(false);
    return o;
}

}  // namespace

void BuildHudControls(sk::GameObject* playArea, UIManager& ui) {
    // Both pictures of each button stay in ui, so its look can be changed later without drawing
    // them again.
    ui.brakeNormal = art::BrakeButton(128, false);
    ui.brakeGlow = art::BrakeButton(128, true);
    ui.landingNormal = art::GearButton(128, false);
    ui.landingGlow = art::GearButton(128, true);
    ui.brake = RoundButton("brake", playArea, {1.0f, 0.0f}, {-240.0f, 90.0f}, 100.0f, ui.brakeNormal);
    // The run's start switches the gear once, to down: it waits lit (raised) until then.
    ui.landing =
        RoundButton("landing gear", playArea, {1.0f, 0.0f}, {-360.0f, 90.0f}, 100.0f, ui.landingGlow);
    sk::ui::Image* pause =
        RoundButton("pause", playArea, {1.0f, 1.0f}, {-30.0f, -30.0f}, 80.0f, art::PauseButton(128));
    BindToSession(pause->GetGameObject(), "OnLevelPause");

    ui.dropButton = DropButton("DropButton", playArea, "hud.drop", "Drop", {0.45f, 0.3f, 0.1f, 0.85f});
    ui.fireDrop =
        DropButton("FireDropButton", playArea, "hud.fireDrop", "FireDrop", {0.1f, 0.3f, 0.6f, 0.85f});
    ui.rescueDrop =
        DropButton("RescueDropButton", playArea, "hud.rescueDrop", "RescueDrop", {0.6f, 0.15f, 0.1f, 0.85f});
}

void BuildPauseScreen(sk::GameObject* canvas, UIManager& ui) {
    sk::GameObject* screen = sk::ui::CreateFilling("PauseScreen", canvas);
    screen->SetTag("BG");
    // The shade catches the pointer over the whole canvas, so a press beside the panel does not
    // reach what lies behind it.
    AddImage(screen, nullptr, {0.0f, 0.02f, 0.06f, 0.55f})->raycastTarget = true;
    sk::GameObject* panel =
        UiObject("PausePanel", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 380.0f});
    panel->SetTag("BG");
    AddImage(panel, art::Panel(115, 95, 22, {0.05f, 0.1f, 0.22f, 0.9f}, {0.95f, 0.8f, 0.3f, 0.95f}));
    sk::GameObject* title =
        UiObject("PauseTitle", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {420.0f, 70.0f});
    AddText(title, Texts::Get("hud.pause.title"), 52, sk::ui::TextAnchor::MiddleCenter, kLabel);
    sk::GameObject* resume = LabelledButton("resume", panel, {0.5f, 0.5f}, {0.0f, -10.0f}, {300.0f, 84.0f},
                                            "hud.pause.resume", {0.1f, 0.45f, 0.2f, 0.9f});
    // The bound names differ from the captions: resume runs OnLevelFailClose and menu runs
    // OpenUpgrade, so look for those strings when following a press.
    BindToSession(resume, "OnLevelFailClose");
    sk::GameObject* menu = LabelledButton("menu", panel, {0.5f, 0.5f}, {0.0f, -115.0f}, {300.0f, 84.0f},
                                          "hud.pause.menu", {0.2f, 0.25f, 0.4f, 0.9f});
    BindToSession(menu, "OpenUpgrade");
    // The screen is still active when handed over; this function does not hide it.
    ui.levelPause = screen;
}

}  // namespace scenes
