// The desktop keys press the buttons a player would click: Escape pause and resume, Enter the visible OK,
// R retry on an end screen, Space whichever drop button shows, G and B the landing gear and the brake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/UiLayer.h"
#include "platform/input/Input.h"
#include "support/HudFixture.h"
#include "ui/ClickTargets.h"

namespace {

// Drives the HUD with simulated key presses and compares which buttons reacted. Record adds a
// listener that notes a button's name on each click, Key runs a press and a release through the
// game, and the pressed list holds the names in click order. Listeners stay attached for the whole
// test, so the list is cleared between steps and the comparisons also catch clicks on the wrong
// button.
class HudKeysTest : public test::HudFixture {
protected:
    // Records the button's clicks beside what it is bound to.
    void Record(sk::GameObject* button) {
        // A fatal assertion returns from Record alone: the calling test goes on, with the failure
        // already reported.
        ASSERT_TRUE(button);
        auto* b = button->GetComponent<sk::ui::Button>();
        ASSERT_TRUE(b) << button->Name();
        b->onClick.AddListener([this, name = button->Name()] { pressed.push_back(name); });
    }
    // The press and the release each get a frame of their own, so the next call starts with the
    // key up and counts as a new press.
    void Key(sk::Key key) {
        game.Input().KeyDown(key);
        game.Frames(1);
        game.Input().KeyUp(key);
        game.Frames(1);
    }
    std::vector<std::string> pressed;
};

TEST_F(HudKeysTest, EscapePressesPauseInFlightAndResumeOnThePauseScreen) {
    Record(game.Find("pause"));
    Key(sk::Key::Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"pause"});
    // The session opens the pause screen; Escape then resumes.
    hud->levelPause->SetActive(true);
    Record(game.Find("resume"));
    pressed.clear();
    Key(sk::Key::Escape);
    // The pause button is still being recorded, so this exact match also proves that Escape did
    // not press it again.
    EXPECT_EQ(pressed, std::vector<std::string>{"resume"});
}

TEST_F(HudKeysTest, EscapeDoesNotPauseAFrozenBriefing) {
    Record(game.Find("pause"));
    // Only the time scale is changed, so an empty list means the frozen clock held the key back.
    sk::Time::SetTimeScale(0.0f);
    Key(sk::Key::Escape);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(HudKeysTest, SpacePressesWhicheverDropButtonShows) {
    const std::pair<sk::Ref<sk::GameObject>*, const char*> drops[] = {{&hud->dropButton, "DropButton"},
                                                                      {&hud->fireDrop, "FireDropButton"},
                                                                      {&hud->rescueDrop, "RescueDropButton"}};
    for (const auto& [button, name] : drops) Record(button->Get());
    Key(sk::Key::Space);
    EXPECT_TRUE(pressed.empty()) << "no drop button shows";
    for (const auto& [button, name] : drops) {
        pressed.clear();
        (*button)->SetActive(true);
        Key(sk::Key::Space);
        // All three buttons have listeners, so a single name shows that the two hidden ones were
        // not pressed.
        EXPECT_EQ(pressed, std::vector<std::string>{name});
        (*button)->SetActive(false);
    }
}

TEST_F(HudKeysTest, GAndBSwitchTheGearAndTheBrakeLikeTheirClicks) {
    // The starting states are read rather than assumed: one press must flip a state and a second
    // must restore it.
    const bool brake = hud->BrakeLit(), gear = hud->LandingLit();
    Key(sk::Key::G);
    EXPECT_NE(hud->LandingLit(), gear);
    EXPECT_EQ(hud->BrakeLit(), brake);
    Key(sk::Key::B);
    EXPECT_NE(hud->BrakeLit(), brake);
    Key(sk::Key::G);
    Key(sk::Key::B);
    EXPECT_EQ(hud->LandingLit(), gear);
    EXPECT_EQ(hud->BrakeLit(), brake);
}

TEST_F(HudKeysTest, EnterPressesTheVisibleOkButton) {
    int steps = 0;
    // This object gets no Button component, so its press is counted through the static hook
    // instead of a listener.
    ClickTargets::statics.nextTuto = [&steps] { ++steps; };
    Key(sk::Key::Return);
    EXPECT_EQ(steps, 0) << "no OK button shows";
    sk::GameObject* ok = sk::ui::CreateObject("TutoOk", &hud->GetTransform());
    ok->AddComponent<sk::ui::Image>();
    Key(sk::Key::Return);
    EXPECT_EQ(steps, 1) << "the tutorial's OK goes by its click name";
    // The first OK is hidden so that Enter finds only the second.
    ok->SetActive(false);
    sk::GameObject* info = sk::ui::CreateObject("InfoOk", &hud->GetTransform());
    info->AddComponent<sk::ui::Button>();
    Record(info);
    Key(sk::Key::Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"InfoOk"}) << "the briefing's OK by its listeners";
}

TEST_F(HudKeysTest, ROnAnEndScreenRetriesAndElsewhereDoesNothing) {
    Key(sk::Key::R);
    // The registered manager still being the fixture's own means that no reload replaced it.
    EXPECT_EQ(UIManager::_uiManager.Get(), hud) << "no end screen: nothing";
    sk::GameObject* fail = sk::ui::CreateObject("FailScreen", &hud->GetTransform());
    hud->levelFail = fail;
    Key(sk::Key::R);
    game.Frames(1);
    EXPECT_NE(UIManager::_uiManager.Get(), hud) << "the scene was loaded again";
}

}  // namespace
