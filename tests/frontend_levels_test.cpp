/*
 * Opens the level page on chosen saved progress, presses its buttons with simulated pointer input,
 * and checks locks, scroll position, sounds, host commands and scene changes. LevelPage writes the
 * store before it loads the scene, so the page starts on that data, and then empties the host log
 * so that a test sees just the commands its own steps cause. Progress comes in two forms: a count
 * of unlocked levels, and a separate key for a single level. The lock icons follow both, while
 * starting a level depends on the count alone. Results are read from StaticVariables, the store
 * and the active scene's name.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/LevelSelctions.h"
#include "frontend/Loading.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Text.h"
#include "scenes/Scenes.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"

namespace {

// Pads to two digits to match the names of the scene's buttons: 4 gives "Level04" and 15 gives
// "Level15".
std::string ButtonName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", n);
    return name;
}

// The level scene opened on saved data with `unlocked` levels to play.
struct LevelPage {
    test::TestGame game;
    explicit LevelPage(int unlocked, int singleUnlock = 0) {
        game.Store().SetInt(keys::UnlockedLevels, unlocked);
        // Zero means no single level is unlocked. The key is kept apart from the count, so level
        // 15 can be open while the count stays 1.
        if (singleUnlock) game.Store().SetInt(keys::LevelNum(std::to_string(singleUnlock)), 1);
        game.Load(scenes::LevelSelction);
        game.Frames(2);
        // The bridge's hello to the host at the scene's start is not the page's doing.
        game.Runtime().Recording()->Clear();
    }
    LevelSelctions& Page() { return *LevelSelctions::_instance; }
    // Whether level n's lock icon still shows.
    bool Locked(int n) { return Page().allLevels[n - 1]->GetTransform().GetChild(0)->Owner()->ActiveSelf(); }
    // Collects in ascending order, so the result compares directly with an expected list such as
    // {1, 15}.
    std::vector<int> Open() {
        std::vector<int> open;
        for (int n = 1; n <= keys::LevelCount; ++n)
            if (!Locked(n)) open.push_back(n);
        return open;
    }
    // The rectangle is read at the moment of the press, so a button moved by the scroll bar is hit
    // where it now stands. The pointer stays down for one frame so that press and release are seen
    // apart.
    void Click(const std::string& name) {
        const sk::Rect r = game.Find(name)->GetComponent<sk::ui::RectTransform>()->ScreenRect();
        game.Input().PointerDown(r.Center());
        game.Frames(1);
        game.Input().PointerUp();
        game.Frames(2);
    }
    int ClickSounds() {
        int n = 0;
        for (const auto& e : game.AudioLog()) n += e.action == "play" && e.clip == "buttonClickSound";
        return n;
    }
};

struct LockCase {
    int unlocked;
    int singleUnlock;
    std::vector<int> open;
    float scroll;  // where the scroll bar stands; 0 where the page leaves it alone
};

class Locks : public ::testing::TestWithParam<LockCase> {};

// The scrolled cases fit count / 15: 3 gives 0.2 and 15 gives 1. Counts 1 and 2 expect the bar at
// 0, and so does level 15 unlocked singly, because it does not raise the count.
TEST_P(Locks, ShowTheSavedProgressAndScrollToIt) {
    const LockCase c = GetParam();
    LevelPage rig(c.unlocked, c.singleUnlock);
    EXPECT_EQ(rig.Open(), c.open);
    EXPECT_FLOAT_EQ(rig.Page().myScrollviewBar->Value(), c.scroll);
    EXPECT_EQ(StaticVariables::unlockedLevels, c.unlocked);
}

std::vector<int> Upto(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Progress, Locks,
                         ::testing::Values(LockCase{1, 0, {1}, 0.0f}, LockCase{2, 0, {1, 2}, 0.0f},
                                           LockCase{3, 0, {1, 2, 3}, 0.2f}, LockCase{15, 0, Upto(15), 1.0f},
                                           LockCase{1, 15, {1, 15}, 0.0f}));

TEST(LevelPage, FirstRunOpensWithOneLevelAndTheStartingCoins) {
    test::TestGame game(scenes::LevelSelction);
    game.Frames(2);
    EXPECT_EQ(game.Find("LevelCoins")->GetComponent<sk::ui::Text>()->text, "1000");
    EXPECT_EQ(StaticVariables::currentLevelScore, 0);
    ASSERT_TRUE(LevelSelctions::_instance);
    const auto& buttons = LevelSelctions::_instance->allLevels;
    // Stops here on a wrong size, since the loop below indexes fifteen entries.
    ASSERT_EQ(buttons.size(), 15u);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(buttons[n - 1]->GetGameObject()->Name(), ButtonName(n));
        EXPECT_EQ(buttons[n - 1]->GetTransform().GetChild(0)->Owner()->ActiveSelf(), n != 1) << n;
    }
}

TEST(LevelPage, ALockedLevelOnlyClicks) {
    LevelPage rig(3);
    rig.Page().myScrollviewBar->SetValue(0.0f);  // levels 1 to 5 in view
    rig.Click(ButtonName(4));
    EXPECT_EQ(rig.ClickSounds(), 1);
    EXPECT_TRUE(rig.game.HostLog().empty());
    EXPECT_EQ(StaticVariables::selectedLevel, 0);
    // Gives a scene change that was wrongly asked for time to show.
    rig.game.Frames(2);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::LevelSelction);
}

TEST(LevelPage, AnOpenLevelIsRecordedAndFlown) {
    LevelPage rig(3);
    // Level n sits at index n - 1, so level 3 has its score at index 2.
    const int base = rig.Page().levelsScores[2];
    rig.Page().myScrollviewBar->SetValue(0.0f);
    rig.Click(ButtonName(3));
    const std::vector<sk::HostCommand> expected = {{"TestADShowNative", "105"}};
    EXPECT_EQ(rig.game.HostLog(), expected);
    EXPECT_EQ(StaticVariables::selectedLevel, 3);
    EXPECT_EQ(StaticVariables::currentLevelScore, base);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::Loading);
    EXPECT_EQ(Loading::levelname.value_or(""), scenes::FinalScene);
    rig.game.Seconds(2.0f);  // the loading bar's 1.5 s, then the flying scene
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::FinalScene);
}

TEST(LevelPage, ALevelUnlockedOnItsOwnShowsOpenButStaysUnplayable) {
    LevelPage rig(1);
    // Stands in for the host's answer to a video, which carries the level number as text.
    rig.game.Engine().PostMessage("LevelSelectionPage", "LevelVideo_CallBack", "7");
    rig.game.Frames(1);
    EXPECT_EQ(rig.game.Store().GetInt(keys::LevelNum("7")), 1);
    EXPECT_FALSE(rig.Locked(7));
    // Calls the handler directly: the lock of level 7 is open, but 7 is above the unlocked count
    // of 1, so no command goes out.
    rig.Page().OnLevelSelect(7);
    EXPECT_TRUE(rig.game.HostLog().empty()) << "only the unlocked count lets a level start";
}

TEST(LevelPage, TheCoinLabelFollowsTheBalance) {
    LevelPage rig(1);
    rig.game.Store().SetInt(keys::TotalScore, 4321);
    rig.game.Frames(1);
    EXPECT_EQ(rig.game.Find("LevelCoins")->GetComponent<sk::ui::Text>()->text, "4321");
}

TEST(LevelPage, TheScrollBarSlidesTheListThroughItsWindow) {
    LevelPage rig(15);
    auto shown = [&rig](int n) { return rig.Page().allLevels[n - 1]->GetGameObject()->ActiveSelf(); };
    // With 15 levels unlocked the bar starts at 1, the far end of the list. Buttons outside the
    // window are deactivated, not just moved.
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(15));
    rig.Page().myScrollviewBar->SetValue(0.0f);
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(5));
    EXPECT_FALSE(shown(6));
}

}  // namespace
