// The first scene: the progress loader and the shared sound player, so a first run writes its values,
// and the first-run gate, passed once by switching on the agreement and pressing start.
#include "art/MenuArt.h"
#include "frontend/FirstScript.h"
#include "frontend/SoundsManager.h"
#include "notifications/Reminders.h"
#include "platform/core/GameObject.h"
#include "scenes/HostObjects.h"
#include "scenes/HudArt.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "state/FullScreenController.h"
#include "state/UnlockSetter.h"

namespace scenes {
namespace {

const glm::vec2 kCentre(0.5f, 0.5f);

// Returns the toggle so that BuildGate can hand it to the gate's script; the box, its mark and the
// caption are all placed on the given panel.
sk::ui::Toggle* AgreementToggle(sk::GameObject* panel) {
    sk::GameObject* box = ui::Rect("GateToggle", panel, kCentre, {-250.0f, -70.0f}, {56.0f, 56.0f});
    ui::AddImage(box, art::Panel(28, 28, 6, {0.95f, 0.97f, 1.0f, 1.0f}, {0.2f, 0.35f, 0.6f, 1.0f}));
    sk::GameObject* mark = ui::Fill("GateToggleCheck", box);
    auto* check = ui::AddImage(mark, ::art::Check(64, {0.1f, 0.55f, 0.2f, 1.0f}));
    // The mark fills the box, so it stays out of raycasts and leaves clicks to the box's own
    // image.
    check->raycastTarget = false;
    auto* toggle = box->AddComponent<sk::ui::Toggle>();
    toggle->graphic = check;
    // With centred pivots the box ends at x -222 and this caption starts at -210, so the
    // left-aligned text begins just beside the box.
    sk::GameObject* label = ui::Rect("GateAgree", panel, kCentre, {40.0f, -70.0f}, {500.0f, 56.0f});
    ui::AddLabel(label, "gate.agree", 28, {0.15f, 0.2f, 0.3f, 1.0f})->alignment =
        sk::ui::TextAnchor::MiddleLeft;
    return toggle;
}

void BuildGate() {
    sk::GameObject* canvas = ui::Canvas("GateCanvas");
    ui::AddImage(ui::Fill("GateBackground", canvas), ::art::MenuSky(256, 160))->raycastTarget = false;
    sk::GameObject* panel = ui::Rect("GatePanel", canvas, kCentre, {0.0f, 0.0f}, {820.0f, 560.0f});
    ui::AddImage(panel, art::Panel(205, 140, 20, {0.97f, 0.98f, 1.0f, 0.94f}, {0.95f, 0.8f, 0.3f, 1.0f}))
        ->raycastTarget = false;
    ui::AddLabel(ui::Rect("GateTitle", panel, kCentre, {0.0f, 205.0f}, {760.0f, 80.0f}), "gate.title", 52,
                 {0.1f, 0.25f, 0.5f, 1.0f});
    sk::ui::Text* body = ui::AddLabel(ui::Rect("GateText", panel, kCentre, {0.0f, 60.0f}, {700.0f, 190.0f}),
                                      "gate.body", 28, {0.15f, 0.2f, 0.3f, 1.0f});
    // The body starts at the top left of its area, so a longer text grows downward towards the
    // toggle row.
    body->alignment = sk::ui::TextAnchor::UpperLeft;
    sk::ui::Toggle* toggle = AgreementToggle(panel);
    sk::ui::Button* start = ui::TextButton("GateStart", panel, kCentre, {0.0f, -190.0f}, {320.0f, 90.0f},
                                           "gate.start", {0.15f, 0.6f, 0.25f, 1.0f});

    // The script lives on an object of its own, outside the canvas, and is given the two controls
    // it works with.
    auto* gate = sk::GameObject::Create("Gate")->AddComponent<FirstScript>();
    gate->toggle = toggle;
    gate->button = start;
    // The listener keeps a Ref rather than a raw pointer, since button and script belong to
    // separate objects; a press after the script is gone does nothing.
    sk::Ref<FirstScript> script = gate;
    // The toggle is not consulted here: every press is passed on to PlayBtn.
    start->onClick.AddListener([script] {
        if (script) script->PlayBtn();
    });
}

}  // namespace

// Sets up the progress and sound objects before the gate's controls.
void BuildStart() {
    auto* progress = sk::GameObject::Create("Progress");
    progress->AddComponent<UnlockSetter>();
    progress->AddComponent<FullScreenController>();
    // The entry scene makes the same call, so neither scene depends on the other having run first.
    SoundsManager::EnsureExists();
    // The reminder scheduler rides along with the first scene and stays for the run.
    notifications::AddReminders();
    AddHostObjects();
    BuildGate();
}

}  // namespace scenes
