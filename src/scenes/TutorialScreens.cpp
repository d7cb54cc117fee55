/*
 * Builds the briefing panel and the tutorial's pictures on a canvas supplied by the caller, and
 * stores what it makes in the fields of GameManager and TutorialManager. Nothing here decides when
 * a lesson is shown: the managers receive the objects and the buttons call back into the game's
 * code. Small helpers make the repeated shapes, and positions are offsets in reference pixels from
 * an anchor on the canvas or the parent panel.
 */
#include "scenes/TutorialScreens.h"

#include "missions/GameManager.h"
#include "missions/LevelInfoOnStartGame.h"
#include "missions/TutorialManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "scenes/HudArt.h"
#include "scenes/SessionArt.h"
#include "scenes/UiParts.h"
#include "ui/ClickEventManager.h"

namespace scenes {
namespace {

const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec4 kHintFill{0.05f, 0.1f, 0.22f, 0.88f};
// Also the rim and title colour of the briefing, so a change here shows in both.
const glm::vec4 kHintRim{0.95f, 0.8f, 0.3f, 0.95f};
const glm::vec4 kMarker{1.0f, 0.85f, 0.2f, 1.0f};

// A marker pointing at a HUD element: an arrow at `position` from `anchor`, turned to point at it.
sk::GameObject* Marker(const std::string& name, sk::GameObject* canvas, glm::vec2 anchor, glm::vec2 position,
                       float degrees) {
    sk::GameObject* marker = ui::Rect(name, canvas, anchor, position, {84.0f, 84.0f});
    ui::Picture(marker, art::Arrow(64, kMarker));
    // The arrow is drawn pointing up and positive angles turn it anticlockwise: 0 points up, 90
    // left and 180 down.
    marker->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return marker;
}

// `y` is the offset from the canvas centre, upwards. The panel is drawn at a quarter of its 760 by
// 120 size and stretched. The lesson is returned inactive, so it has to be activated to be seen.
sk::GameObject* Lesson(const std::string& name, sk::GameObject* canvas, const std::string& key, float y) {
    sk::GameObject* lesson = ui::Rect(name, canvas, kCentre, {0.0f, y}, {760.0f, 120.0f});
    ui::Picture(lesson, art::Panel(190, 30, 14, kHintFill, kHintRim));
    ui::Label(ui::Rect(name + " Text", lesson, kCentre, {0.0f, 0.0f}, {740.0f, 110.0f}), key, 36);
    lesson->SetActive(false);
    return lesson;
}

// The throttle handle's resting place in the canvas's world frame (a unit is 80 reference pixels, the
// frame spans y -5..5 and x by the screen's aspect), where the finger shows the push.
glm::vec3 ThrottleFinger() {
    // The casts keep the fraction that integer division would drop, and a height of 0 counts as 1
    // to avoid dividing by zero.
    const float aspect = float(sk::Screen::Width()) / float(std::max(1, sk::Screen::Height()));
    // 89 reference pixels in from the right edge and 88 up from the bottom. At 1920 by 1080 the
    // aspect is 1.778, so x is 8.889 - 1.1125, about 7.78.
    return {5.0f * aspect - 89.0f / 80.0f, -3.9f, 0.0f};
}

}  // namespace

void BuildBriefing(sk::GameObject* canvas, GameManager& manager) {
    sk::GameObject* panel = ui::Rect("LevelInfo", canvas, kCentre, {0.0f, 40.0f}, {680.0f, 380.0f});
    // The panel takes the pointer itself, so a press beside the OK button lands on the panel.
    ui::Picture(panel, art::Panel(170, 95, 22, {0.05f, 0.1f, 0.22f, 0.94f}, kHintRim))->raycastTarget = true;
    ui::Label(ui::Rect("LevelInfo Title", panel, kCentre, {0.0f, 130.0f}, {620.0f, 70.0f}), "brief.title", 50,
              kHintRim);
    auto* info = panel->AddComponent<LevelInfoOnStartGame>();
    info->textField =
        ui::Label(ui::Rect("LevelInfoText", panel, kCentre, {0.0f, 10.0f}, {620.0f, 150.0f}), "", 44);
    // The click handler keeps this plain pointer, so the manager must live as long as the button
    // can be pressed.
    GameManager* owner = &manager;
    ui::ButtonObject("InfoOk", panel, {0.0f, -125.0f}, "brief.ok", {0.15f, 0.55f, 0.25f, 0.95f},
                     [owner] { owner->InfoOk(); });
    // Hidden once its contents are in place; the manager gets the panel to show it later.
    panel->SetActive(false);
    manager.levelInfoOnStart = panel;
}

void BuildTutorialScreens(sk::GameObject* canvas, TutorialManager& tutorial) {
    tutorial.blackTexture = ui::Fill("TutoBlack", canvas);
    ui::Picture(tutorial.blackTexture.Get(), art::Solid({0.0f, 0.0f, 0.0f, 0.45f}));

    // Each marker is anchored to the screen edge or corner its target belongs to, so it keeps its
    // distance from there at any aspect. An anchor of {0, 1} is the top left, where a negative y
    // moves down; {1, 0} is the bottom right, where a negative x moves in.
    tutorial.radarTuto = Marker("RadarTuto", canvas, {0.0f, 0.0f}, {330.0f, 150.0f}, 90.0f);
    tutorial.speedMeterTuto = Marker("SpeedMeterTuto", canvas, {0.0f, 1.0f}, {150.0f, -330.0f}, 0.0f);
    tutorial.heightTuto = Marker("HeightTuto", canvas, {0.0f, 0.5f}, {150.0f, 0.0f}, 90.0f);
    tutorial.brakeTuto = Marker("BrakeTuto", canvas, {1.0f, 0.0f}, {-250.0f, 330.0f}, 180.0f);
    tutorial.objectiveTuto = Marker("ObjectiveTuto", canvas, {0.5f, 1.0f}, {0.0f, -170.0f}, 180.0f);

    tutorial.tutoBG = ui::Rect("TutoBG", canvas, kCentre, {0.0f, -150.0f}, {760.0f, 96.0f});
    ui::Picture(tutorial.tutoBG.Get(), art::Panel(190, 24, 12, kHintFill, kHintRim));
    tutorial.tutoText = ui::Label(
        ui::Rect("TutoText", tutorial.tutoBG.Get(), kCentre, {0.0f, 0.0f}, {740.0f, 90.0f}), "", 40);
    // The press is reported under the object's own name; keep the two strings alike when renaming.
    tutorial.okBtn =
        ui::ButtonObject("TutoOk", canvas, {0.0f, -260.0f}, "tutorial.ok", {0.15f, 0.55f, 0.25f, 0.95f},
                         [] { ClickEventManager::CheckGUIClick("TutoOk"); });

    tutorial.finger = ui::Rect("Finger", canvas, kCentre, {0.0f, 0.0f}, {64.0f, 64.0f});
    ui::Picture(tutorial.finger.Get(), art::Knob(64, {1.0f, 0.85f, 0.7f, 0.9f}));
    // Worked out once, from the screen size at build time; a later change of aspect does not move
    // it.
    tutorial.touchPosForSlider = ThrottleFinger();

    tutorial.mobileModel = ui::Rect("MobileModel", canvas, kCentre, {0.0f, 150.0f}, {96.0f, 170.0f});
    ui::Picture(tutorial.mobileModel.Get(), art::Phone(48, 85));
    // The first two lessons share one place and would cover each other if shown together; the
    // third sits higher.
    tutorial.TutoText1 = Lesson("TutoText1", canvas, "tutorial.climb", 10.0f);
    tutorial.TutoText2 = Lesson("TutoText2", canvas, "tutorial.turn", 10.0f);
    tutorial.seconfLevelTutoText = Lesson("SecondLevelTutoText", canvas, "tutorial.landing", 150.0f);
}

}  // namespace scenes
