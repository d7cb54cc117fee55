// The click layer: every click name of the dispatch table reaches its target, a click needs press and
// release on the same armed image, lands 0.3 s after the release while time runs and at once while it is
// frozen, "Accept" locks clicks for a second, touch mode starts at the first finger, and images and texts
// are sized from the 1280 x 800 reference layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/Loading.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/StaticVariables.h"
#include "support/HudFixture.h"
#include "ui/ClickEventManager.h"
#include "ui/ClickTargets.h"
#include "ui/GUIClickEvent.h"

namespace {

// Every slot of the other screens records what reached it.
class HudClicks : public test::HudFixture {
protected:
    // The slots are static and their lambdas hold this, so they are valid only while the fixture
    // lives; the constructor of each test's fixture puts in its own.
    HudClicks() {
        auto& t = ClickTargets::statics;
        t.onLevelSelect = [this](int n) { calls.push_back("level " + std::to_string(n)); };
        t.setLevelValues = [this] { calls.push_back("set level values"); };
        t.setFlight = [this](int n) { calls.push_back("flight " + std::to_string(n)); };
        t.onSettingsClick = [this] { calls.push_back("settings"); };
        t.backButtonClick = [this] { calls.push_back("back"); };
        t.nextTuto = [this] { calls.push_back("next tuto"); };
    }
    // What reached the slots, in order, as short texts that a table can compare.
    std::vector<std::string> calls;
};

// Names go straight to CheckGUIClick, past the press, the delay and the lock, so this covers the
// name table alone. Names that match nothing must leave no trace.
TEST_F(HudClicks, EveryClickNameReachesItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::string> calls;
    };
    // A level number takes the two characters after "Level", where a blank may stand for the
    // leading zero: "Level07" and "Level 7" both give 7, and text after the number is ignored.
    // Board numbers end at 10.
    const Case cases[] = {
        {"Level07", {"level 7"}},
        {"Level 7", {"level 7"}},
        {"Level15 button", {"level 15"}},
        {"Level7", {}},  // too short for the format
        {"LevelXY", {}},
        {"Board1", {"flight 1"}},
        {"Board10", {"flight 10"}},
        {"Board11", {}},
        {"menu start", {"load FlightSelection"}},
        {"Play", {"load LevelSelction"}},
        {"Accept", {"set level values"}},
        {"TutoOk", {"next tuto"}},
        {"setting", {"settings"}},
        {"MenuBack", {"back"}},
        {"", {}},
        {"BOARD", {}},
        {"whatever", {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        // A scene load leaves its name here instead of calling a slot. It is emptied before each
        // case, so a name found afterwards comes from this click, and is then added to calls as a
        // "load" entry.
        Loading::levelname.reset();
        ClickEventManager::CheckGUIClick(c.name);
        if (Loading::levelname) calls.push_back("load " + *Loading::levelname);
        EXPECT_EQ(calls, c.calls) << '"' << c.name << '"';
    }
}

// The plane goes from the static variable into the saved settings, the share mark the other way,
// from the saved settings into the static variable.
TEST_F(HudClicks, PlaySavesThePlaneAndShareNowRereadsItsKey) {
    StaticVariables::selectedFlight = 4;
    ClickEventManager::CheckGUIClick("Play");
    EXPECT_EQ(sk::PlayerPrefs::GetInt("LastSelectedFlight"), 4);
    sk::PlayerPrefs::SetString("ShareAlreadyDone", "true");
    ClickEventManager::CheckGUIClick("ShareNow");
    EXPECT_EQ(StaticVariables::shareAlreadyDone, "true");
}

// Compares with the state at the start, so the test does not depend on how the display begins.
TEST_F(HudClicks, BrakeAndGearNamesSwitchTheDisplaysButtons) {
    const bool brake = hud->BrakeLit(), gear = hud->LandingLit();
    ClickEventManager::CheckGUIClick("brake");
    ClickEventManager::CheckGUIClick("landing gear");
    EXPECT_NE(hud->BrakeLit(), brake);
    EXPECT_NE(hud->LandingLit(), gear);
}

TEST_F(HudClicks, RetryReloadsTheSceneUnfrozen) {
    sk::Time::SetTimeScale(0.0f);
    ClickEventManager::CheckGUIClick("retry");
    // The reload needs frames to take effect; the click itself only asks for it.
    game.Frames(2);
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), "FinalScene");
    // The fixture's hud still holds the old display's address, so from here on it is good for
    // comparing but not for use.
    EXPECT_NE(UIManager::_uiManager.Get(), hud) << "a new display";
}

TEST_F(HudClicks, AClickLandsThreeTenthsOfASecondAfterTheReleaseWhileTimeRuns) {
    const bool lit = hud->BrakeLit();
    Click("brake");
    // Checked on both sides of the delay: at 0.25 s nothing may have happened, at 0.35 s the click
    // must have landed.
    game.Seconds(0.25f);
    EXPECT_EQ(hud->BrakeLit(), lit) << "not yet";
    game.Seconds(0.1f);
    EXPECT_NE(hud->BrakeLit(), lit);
}

// A delay counted in game time would never end at time scale 0, so the click has to act at once,
// without any further waiting in this test.
TEST_F(HudClicks, WhileFrozenAClickLandsAtTheRelease) {
    sk::Time::SetTimeScale(0.0f);
    const bool lit = hud->BrakeLit();
    Click("brake");
    EXPECT_NE(hud->BrakeLit(), lit);
}

TEST_F(HudClicks, PressingOneButtonAndReleasingOverAnotherDoesNothing) {
    const bool brake = hud->BrakeLit(), gear = hud->LandingLit();
    game.Input().PointerDown(CentreOf("brake"));
    game.Frames(1);
    // The pointer is over the second button when it is released, while the first is the armed one.
    // Neither may react, even after the 0.3 s delay is well over.
    game.Input().PointerMove(CentreOf("landing gear"));
    game.Input().PointerUp();
    game.Seconds(0.5f);
    EXPECT_EQ(hud->BrakeLit(), brake);
    EXPECT_EQ(hud->LandingLit(), gear);
}

TEST_F(HudClicks, AcceptLocksClicksForOneSecond) {
    ClickEventManager::CheckGUIClick("Accept");
    // The instance is checked before it is used, and the lock before the click that it should
    // swallow.
    ASSERT_TRUE(GUIClickEvent::_events && GUIClickEvent::_events->ClickLocked());
    const bool lit = hud->BrakeLit();
    Click("brake");
    game.Seconds(0.4f);
    EXPECT_EQ(hud->BrakeLit(), lit) << "ignored while locked";
    // Brings the wait to at least 1.1 s, past the lock. The swallowed click is not made up for:
    // the brake changes only after the new click below.
    game.Seconds(0.7f);
    EXPECT_FALSE(GUIClickEvent::_events->ClickLocked());
    Click("brake");
    game.Seconds(0.4f);
    EXPECT_NE(hud->BrakeLit(), lit);
}

// The mouse makes clicks without switching the mode. A finger switches it when it touches, one
// frame before it is lifted, and its press and release still count as a click.
TEST_F(HudClicks, TouchModeStartsAtTheFirstFingerNotAtTheMouse) {
    // Static, so it is set here and not taken over from an earlier test.
    StaticVariables::forMobile = false;
    Click("brake");
    game.Seconds(0.4f);
    EXPECT_FALSE(StaticVariables::forMobile) << "the mouse is no touch";
    const bool lit = hud->BrakeLit();
    // The same finger number must be used for the release, or the press would stay open.
    game.Input().TouchBegin(3, CentreOf("brake"));
    game.Frames(1);
    EXPECT_TRUE(StaticVariables::forMobile);
    game.Input().TouchEnd(3);
    game.Seconds(0.4f);
    EXPECT_NE(hud->BrakeLit(), lit) << "and the finger's press and release make a click";
}

// 1920 x 1200 is 1.5 times the reference in both directions, so 128 x 64 becomes 192 x 96 and font
// size 40 becomes 60. The object tagged NotUi keeps its 100 x 100.
TEST(HudReferenceScaling, AWiderScreenScalesImagesAndTextsFromTheReferenceLayout) {
    test::TestGame game;
    sk::Screen::SetSize(1920, 1200);
    sk::GameObject* root = sk::ui::CreateObject("Screen");
    root->AddComponent<sk::ui::Canvas>();  // no scaler: a canvas unit is a pixel
    sk::GameObject* button = sk::ui::CreateObject("Button", &root->GetTransform());
    button->GetComponent<sk::ui::RectTransform>()->SetSizeDelta({128.0f, 64.0f});
    auto* image = button->AddComponent<sk::ui::Image>();
    image->sprite = sk::ui::Sprite::Create(sk::Texture::Create(4, 4));
    sk::GameObject* round = sk::ui::CreateObject("Round", &root->GetTransform());
    round->SetTag("NotUi");
    round->GetComponent<sk::ui::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    round->AddComponent<sk::ui::Image>()->sprite = image->sprite;
    auto* label = sk::ui::CreateObject("Label", &root->GetTransform())->AddComponent<sk::ui::Text>();
    label->fontSize = 40;
    // The layout gets a frame of its own before the click layer is added, which then does its
    // scaling in the following frame.
    game.Frames(1);
    sk::GameObject::Create("Clicks")->AddComponent<GUIClickEvent>();
    game.Frames(1);
    EXPECT_EQ(button->GetComponent<sk::ui::RectTransform>()->Size(), glm::vec2(192.0f, 96.0f));
    EXPECT_EQ(round->GetComponent<sk::ui::RectTransform>()->Size(), glm::vec2(100.0f, 100.0f))
        << "NotUi stays";
    EXPECT_EQ(label->fontSize, 60);
}

}  // namespace
