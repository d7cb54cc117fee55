/*
 * Builds both end screens from one pattern: a dimmed backdrop, a titled panel, number rows and two
 * buttons. Each screen object carries its controller component, whose text and object fields are
 * filled here with the parts just made. Button presses go either to that controller or by name to
 * the click manager.
 */
#include "scenes/EndScreens.h"

#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "scenes/HudArt.h"
#include "scenes/SessionArt.h"
#include "scenes/UiParts.h"
#include "ui/ClickEventManager.h"

namespace scenes {
namespace {

const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kGreen{0.15f, 0.55f, 0.25f, 0.95f};
const glm::vec4 kBlue{0.15f, 0.3f, 0.6f, 0.95f};

// A full-screen dim that also keeps clicks from the flight controls below, and the screen's panel.
sk::GameObject* Screen(const std::string& name, sk::GameObject* canvas, const std::string& titleKey,
                       const glm::vec4& rim) {
    sk::GameObject* screen = ui::Fill(name, canvas);
    // The dim is nearly see-through in the middle range (alpha 0.55), yet it takes raycasts over
    // the whole canvas, which is what holds clicks back.
    ui::Picture(screen, art::Solid({0.0f, 0.0f, 0.0f, 0.55f}))->raycastTarget = true;
    sk::GameObject* panel = ui::Rect(name + " Panel", screen, kCentre, {0.0f, 0.0f}, {720.0f, 540.0f});
    ui::Picture(panel, art::Panel(180, 135, 24, {0.06f, 0.1f, 0.2f, 0.94f}, rim));
    ui::Label(ui::Rect(name + " Title", panel, kCentre, {0.0f, 205.0f}, {660.0f, 80.0f}), titleKey, 56, rim);
    screen->SetActive(false);
    return screen;
}

// A row of the panel: its caption on the left, a number on the right.
sk::ui::Text* Row(sk::GameObject* panel, const std::string& name, const std::string& captionKey, float y) {
    // The two boxes' positions are 290 apart; with centred pivots their half widths, 150 and 130,
    // leave a gap of 10.
    ui::Label(ui::Rect(name + " Caption", panel, kCentre, {-140.0f, y}, {300.0f, 56.0f}), captionKey, 34);
    return ui::Label(ui::Rect(name, panel, kCentre, {150.0f, y}, {260.0f, 56.0f}), "", 40, kGold);
}

// Relies on Screen making the panel as the screen's first child; anything parented to the screen
// earlier would be returned instead.
sk::GameObject* PanelOf(sk::GameObject* screen) {
    return screen->GetTransform().Children()[0]->Owner();
}

}  // namespace

EndScreens BuildEndScreens(sk::GameObject* canvas) {
    EndScreens screens;
    screens.complete = Screen("LevelComplete", canvas, "complete.title", kGold);
    sk::GameObject* panel = PanelOf(screens.complete);
    screens.reward =
        ui::Label(ui::Rect("LevelScoreVal", panel, kCentre, {0.0f, 120.0f}, {400.0f, 80.0f}), "", 72, kGold);
    // Screen has already switched the object off, so the component is added and its fields are
    // filled while it is inactive.
    auto* complete = screens.complete->AddComponent<LevelComplete>();
    complete->startsCollectedTxt = Row(panel, "StarsCollected", "complete.stars", 40.0f);
    complete->levelScoreTxt = Row(panel, "LevelScore", "complete.reward", -20.0f);
    complete->totalScoreTxt = Row(panel, "TotalScore", "complete.coins", -80.0f);
    // Parented to the screen rather than the panel, so it sits 40 units in from the canvas's top
    // right corner.
    sk::GameObject* coins = ui::Rect("OverallCoins", screens.complete, {1.0f, 1.0f}, {-40.0f, -40.0f},
                                     {300.0f, 60.0f}, {1.0f, 1.0f});
    complete->overallCoins = ui::Label(coins, "", 44, kGold);
    // The raw pointer is captured because the button sits beneath the object that carries the
    // component.
    ui::ButtonObject("Next", panel, {-130.0f, -190.0f}, "complete.next", kGreen,
                     [complete] { complete->OnNextClick(); });
    ui::ButtonObject("retry", panel, {130.0f, -190.0f}, "complete.retry", kBlue,
                     [] { ClickEventManager::CheckGUIClick("retry"); });

    screens.fail = Screen("LevelFail", canvas, "fail.title", {1.0f, 0.45f, 0.35f, 1.0f});
    // From here on the variable means the fail screen's panel, so the rows and buttons below land
    // there.
    panel = PanelOf(screens.fail);
    auto* fail = screens.fail->AddComponent<LevelFail>();
    // Both reasons use the same rectangle, so they are readable only one at a time.
    fail->timeUp = ui::Rect("TimeUp", panel, kCentre, {0.0f, 100.0f}, {640.0f, 70.0f});
    ui::Label(fail->timeUp.Get(), "fail.timeUp", 46);
    fail->crashed = ui::Rect("Crashed", panel, kCentre, {0.0f, 100.0f}, {640.0f, 70.0f});
    ui::Label(fail->crashed.Get(), "fail.crashed", 46);
    fail->totalCoinsTxt = Row(panel, "TotalCoins", "fail.coins", 0.0f);
    // This menu button is the one that calls OnRetryClick; the retry button beside it goes through
    // the click manager instead.
    ui::ButtonObject("Menu", panel, {-130.0f, -190.0f}, "fail.menu", kGreen,
                     [fail] { fail->OnRetryClick(); });
    ui::ButtonObject("retry", panel, {130.0f, -190.0f}, "fail.retry", kBlue,
                     [] { ClickEventManager::CheckGUIClick("retry"); });
    return screens;
}

}  // namespace scenes
