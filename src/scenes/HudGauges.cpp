// The in-flight gauges: the speed dial with its needle mark and number, the height bar with the plane
// symbol and its height label, the time left and the run's score.
#include "hud/UIManager.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/HudSections.h"

namespace scenes {
namespace {

const glm::vec4 kLabel{1.0f, 0.97f, 0.88f, 1.0f};
const glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.6f};

// The number and the needle's mark hang on the dial and are placed from its centre, so moving the
// dial moves all three together. Resizing it does not rescale them: their offsets and sizes are
// fixed numbers.
void BuildSpeedDial(sk::GameObject* parent, UIManager& ui) {
    sk::GameObject* dial =
        UiObject("SpeedDial", parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 30.0f}, {210.0f, 210.0f});
    AddImage(dial, art::SpeedDial(256))->raycastTarget = false;
    dial->SetTag("NotUi");  // stays round on wide screens
    // The needle is drawn over the dial in the immediate pass, turning about the lower edge's middle of
    // this mark, which sits on the dial's centre.
    sk::GameObject* mark =
        UiObject("SpeedMeter", dial, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 42.5f}, {170.0f, 85.0f});
    // With no sprite and zero alpha this image shows nothing itself; it serves as the rectangle
    // the needle is placed by. Its centre sits 42.5 above the dial's centre, half its height of
    // 85, which puts its lower edge exactly on that centre.
    ui.sppedMeter = AddImage(mark, nullptr, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // Twice as wide as high, like the 170 x 85 mark, so the needle is not stretched when drawn to
    // fill it.
    ui.speedMeterTex = art::SpeedNeedle(256, 128);
    sk::GameObject* number =
        UiObject("SpeedText", dial, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -48.0f}, {130.0f, 44.0f});
    ui.speedText = AddText(number, "0", 34, sk::ui::TextAnchor::MiddleCenter, kLabel);
}

void BuildHeightGauge(sk::GameObject* parent, UIManager& ui) {
    sk::GameObject* gauge =
        UiObject("HeightGauge", parent, {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 60.0f}, {170.0f, 340.0f});
    sk::GameObject* track =
        UiObject("HeightTrack", gauge, {0.0f, 0.0f}, {0.5f, 0.0f}, {22.0f, 20.0f}, {16.0f, 300.0f});
    AddImage(track, art::Panel(16, 64, 8, {0.05f, 0.07f, 0.1f, 0.8f}, {0.3f, 0.4f, 0.5f, 0.9f}))
        ->raycastTarget = false;
    sk::GameObject* bar =
        UiObject("HeightBar", gauge, {0.0f, 0.0f}, {0.5f, 0.0f}, {22.0f, 20.0f}, {26.0f, 300.0f});
    // Bar and track share their lower edge at y = 20 and their middle at x = 22. The bar is 26
    // wide against 16, so the glow reaches 5 units past the track on each side.
    ui.flightHeightGlow =
        AddImage(bar, art::Glow(32, 128, {0.2f, 0.6f, 1.0f, 0.55f}, {0.6f, 0.95f, 1.0f, 0.95f}));
    ui.flightHeightGlow->raycastTarget = false;
    sk::GameObject* symbol =
        UiObject("FlightSymbol", gauge, {0.0f, 0.0f}, {0.5f, 0.5f}, {64.0f, 20.0f}, {50.0f, 32.0f});
    // The symbol's middle starts at y = 20, the foot of the track, and the label starts at the
    // same height. The symbol covers x = 39 to 89 and the label begins at 94, so the two do not
    // overlap.
    ui.flightSymbol = AddImage(symbol, art::PlaneSymbol(64, 40));
    ui.flightSymbol->raycastTarget = false;
    sk::GameObject* label =
        UiObject("DistanceText", gauge, {0.0f, 0.0f}, {0.0f, 0.5f}, {94.0f, 20.0f}, {80.0f, 36.0f});
    // This is the parent object, not a text: moving it carries the number and its shadow along
    // together.
    ui.distanceText = label;
    sk::GameObject* shadow =
        UiObject("DistanceShadow", label, {0.5f, 0.5f}, {0.5f, 0.5f}, {2.0f, -2.0f}, {80.0f, 36.0f});
    ui._distanceShadow = AddText(shadow, "0", 30, sk::ui::TextAnchor::MiddleLeft, kShadow);
    sk::GameObject* number =
        UiObject("Distance", label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 36.0f});
    // Number and shadow are two separate texts with the same size and alignment, so a new height
    // has to be written to both.
    ui._distance = AddText(number, "0", 30, sk::ui::TextAnchor::MiddleLeft, kLabel);
}

// Time and score hang on the canvas instead of the play area, so hiding the play area leaves them
// on screen.
void BuildTimeAndScore(sk::GameObject* canvas, UIManager& ui) {
    sk::GameObject* panel =
        UiObject("TimePanel", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, {180.0f, 64.0f});
    AddImage(panel, art::Panel(90, 32, 14, {0.05f, 0.1f, 0.22f, 0.7f}, {0.6f, 0.8f, 1.0f, 0.8f}));
    panel->SetTag("BG");
    sk::GameObject* time =
        UiObject("TimeText", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 56.0f});
    ui.timeText = AddText(time, "00:00", 40, sk::ui::TextAnchor::MiddleCenter, kLabel);
    sk::GameObject* score =
        UiObject("ScoreValue", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {34.0f, -100.0f}, {240.0f, 40.0f});
    // The panel above ends at y = -94 (30 down plus 64 high), which leaves 6 units before this
    // line.
    ui.levelScoreVal = AddText(score, "", 30, sk::ui::TextAnchor::MiddleLeft, kLabel);
}

}  // namespace

void BuildHudGauges(sk::GameObject* canvas, sk::GameObject* playArea, UIManager& ui) {
    BuildSpeedDial(playArea, ui);
    BuildHeightGauge(playArea, ui);
    BuildTimeAndScore(canvas, ui);
}

}  // namespace scenes
