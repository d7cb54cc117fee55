/*
 * Checks how saved progress gets from the store into StaticVariables when the first scene runs. A
 * test starts the game or restarts it on the same store, lets a frame pass so that the loading
 * code runs, and then compares stored keys with the static fields. A first run fills in starting
 * values and finishes with the HasValuesGotSet marker; later starts must leave existing progress
 * alone. The last tests cover the text form of plane ownership and the delayed switch to full
 * screen.
 */
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/Scenes.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "state/UnlockSetter.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

TEST(Progress, FreshInstallWritesAndLoadsTheFirstRunValues) {
    TestGame game(scenes::First);
    game.Frames(1);
    auto& store = game.Store();
    EXPECT_EQ(store.GetString(keys::UnlockedFlights), "1_0_0_0_0_0_0_0_0_0_");
    std::string stars;
    // One "0_" for each of 25 entries, with the separator after the last one too, the same form as
    // the ownership text.
    for (int i = 0; i < 25; ++i) stars += "0_";
    EXPECT_EQ(store.GetString(keys::AchivedStars), stars);
    EXPECT_EQ(store.GetInt(keys::TotalScore), 1000);
    EXPECT_EQ(store.GetInt(keys::UnlockedLevels), 1);
    EXPECT_EQ(store.GetString(keys::TutorialShown), "false");
    EXPECT_EQ(store.GetString(keys::HasValuesGotSet), "true");
    EXPECT_EQ(StaticVariables::totalScore, 1000);
    EXPECT_EQ(StaticVariables::selectedFlight, 0);
    EXPECT_EQ(StaticVariables::unlockedLevels, 1);
    EXPECT_EQ(StaticVariables::tutoShown, "false");
    EXPECT_EQ(StaticVariables::unlockedFlights, "1_0_0_0_0_0_0_0_0_0_");
    ASSERT_TRUE(StaticVariables::buyCosts.has_value());
    EXPECT_EQ(StaticVariables::buyCosts->size(), 10u);
    EXPECT_FALSE(store.HasKey(keys::RatePopUpShown)) << "never written, loads as empty";
    EXPECT_EQ(StaticVariables::ratePopUpAlreadyShown, "");
}

// Restart keeps the store, and with it the marker. If the first-run step ran again, the coins
// would be back at 1000.
TEST(Progress, SecondStartKeepsWhatTheFirstRunChanged) {
    TestGame game(scenes::First);
    game.Frames(1);
    game.Store().SetInt(keys::TotalScore, 4321);
    game.Store().SetString(keys::TutorialShown, "true");
    game.Restart(scenes::First);
    game.Frames(1);
    EXPECT_EQ(StaticVariables::totalScore, 4321) << "the first-run step must not run again";
    EXPECT_EQ(StaticVariables::tutoShown, "true");
}

// The marker alone does not decide what is written: without it the step runs, but it must fill
// only the keys that are absent. Writing its defaults blindly would cost this player 3321 coins, a
// plane and five levels.
TEST(Progress, FirstRunCutShortBeforeItsMarkerKeepsWhatThePlayerEarned) {
    TestGame game;  // no scene yet: a store with progress in it but no "HasValuesGotSet"
    game.Store().SetInt(keys::TotalScore, 4321);
    game.Store().SetString(keys::UnlockedFlights, "1_0_1_0_0_0_0_0_0_0_");
    game.Store().SetInt(keys::UnlockedLevels, 6);
    game.Restart(scenes::First);
    game.Frames(1);
    auto& store = game.Store();
    EXPECT_EQ(store.GetInt(keys::TotalScore), 4321);
    EXPECT_EQ(store.GetString(keys::UnlockedFlights), "1_0_1_0_0_0_0_0_0_0_");
    EXPECT_EQ(store.GetInt(keys::UnlockedLevels), 6);
    EXPECT_EQ(StaticVariables::totalScore, 4321);
    // What was never written still gets its first-run value, and the marker closes the step.
    EXPECT_EQ(store.GetString(keys::TutorialShown), "false");
    EXPECT_EQ(store.GetString(keys::ShareAlreadyDone), "false");
    EXPECT_TRUE(store.HasKey(keys::TotalStars));
    EXPECT_EQ(store.GetString(keys::HasValuesGotSet), "true");
}

// The field is a copy that is refreshed from the store while the game runs: 99999 falls back to
// 1000 within a frame. Code that grants or spends coins must therefore write the store, or the
// change is lost.
TEST(Progress, StoreIsTheAuthorityForCoinsWhileTheLoaderIsActive) {
    TestGame game(scenes::First);
    game.Frames(1);
    StaticVariables::totalScore = 99999;  // a change made only to the field
    game.Frames(1);
    EXPECT_EQ(StaticVariables::totalScore, 1000);
    game.Store().SetInt(keys::TotalScore, 21000);  // a change made only in the store
    game.Frames(1);
    EXPECT_EQ(StaticVariables::totalScore, 21000);
}

TEST(Progress, EmptiedStoreGivesTheFreshInstallStateAgain) {
    TestGame game(scenes::First);
    game.Frames(1);
    game.Store().SetInt(keys::TotalScore, 5);
    // Removes the saved files while the game still holds its values, then recreates the empty
    // folder. The 5 coins must not come back after the restart.
    std::filesystem::remove_all(game.DataDir());
    std::filesystem::create_directories(game.DataDir());
    game.Restart(scenes::First);
    game.Frames(1);
    EXPECT_EQ(StaticVariables::totalScore, 1000);
}

TEST(Progress, UnlockedFlightsFormat) {
    // A purchase writes the ten ownership values, each followed by "_".
    std::vector<int> owned = UnlockSetter::ParseUnlockedFlights(keys::FirstRunFlights);
    ASSERT_EQ(owned.size(), 10u);
    // Index 3 is the fourth plane, so the fourth number in the text turns to 1. Position is the
    // only link between a value and its plane.
    owned[3] = 1;
    EXPECT_EQ(UnlockSetter::FormatUnlockedFlights(owned), "1_0_0_1_0_0_0_0_0_0_");
    struct Case {
        std::string text;
        std::vector<int> expected;
    };
    // Whatever the length of the text, parsing must give ten values, so callers can index by plane
    // even with a damaged or empty entry.
    const std::vector<Case> cases = {
        {"1_1_1_1_1_1_1_1_1_1_", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1_0_0_0_0_0_0_0_0_0_1_1_", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // extra parts are ignored
        {"1_0_", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                      // short text: the rest unowned
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(UnlockSetter::ParseUnlockedFlights(c.text), c.expected) << c.text;
}

TEST(Progress, FullScreenSwitchesOnOnceASecondAfterTheFirstStart) {
    TestGame game(scenes::First);
    // These frames must end before the switch is due, and the 0.6 seconds that follow must reach
    // past it. A change of frame length shifts both points. The default of 0 makes a missing key
    // count as off.
    game.Frames(30);
    EXPECT_EQ(game.Store().GetInt(keys::EnableFullScreen, 0), 0);
    game.Seconds(0.6f);
    EXPECT_EQ(game.Store().GetInt(keys::EnableFullScreen, 0), 1);
    EXPECT_TRUE(sk::Screen::FullScreen());
}

}  // namespace
