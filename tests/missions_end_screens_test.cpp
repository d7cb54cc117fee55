/*
 * Plays sessions to a win or a crash on a test rig and checks what the end screens show, pay out
 * and store. The rig tests put coins, score and levels in place through the rig's setup callback,
 * pass the briefing, call the win or fail on the manager directly and then step game time to
 * either side of a delay. Results are read back from on-screen texts, StaticVariables and
 * PlayerPrefs. The last test runs the program as a separate process instead.
 */
#include <gtest/gtest.h>

#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/StaticVariables.h"
#include "support/SessionRig.h"
#include "support/Skylark.h"

namespace {

// A name that is not found gives a readable placeholder, so the comparison fails with that name in
// its message. A found object must carry a Text component, as the pointer is used unchecked.
std::string TextOf(const test::SessionRig& rig, const std::string& name) {
    const sk::GameObject* object = rig.game.Find(name);
    return object ? object->GetComponent<sk::ui::Text>()->text : "(" + name + " not shown)";
}

// In the cases below the reward is one and a half times levelScore plus 200 per star: 1000 with 2
// stars gives 1500 + 400 = 1900, and 75 with none gives 112.5, cut to 112.
struct RewardCase {
    int levelScore, stars, coinsBefore, unlockedBefore;
    int reward, unlockedAfter;
};

TEST(EndScreens, AFlightOpenedWithoutTheMenuPaysIntoTheSavedCoins) {
    // No progress loader runs in the flying scene: the saved coins must not be replaced by the reward.
    test::SessionRig rig([] {
        sk::PlayerPrefs::SetInt("TotalScore", 5000);
        StaticVariables::currentLevelScore = 600;
    });
    rig.PastTheBriefing();
    rig.manager->OnLevelWIn();
    rig.GameSeconds(3.05);
    ASSERT_TRUE(rig.Active("LevelComplete"));
    EXPECT_EQ(sk::PlayerPrefs::GetInt("TotalScore"), 5000 + 600 + 300);
}

TEST(EndScreens, TheCompleteScreenPaysTheRewardOnceUnlocksALevelAndFreezesThreeSecondsLater) {
    // The third case starts with 15 unlocked levels and must end with 15: the count stops there.
    for (const RewardCase c : {RewardCase{1000, 2, 1000, 3, 1900, 4}, RewardCase{75, 0, 0, 1, 112, 2},
                               RewardCase{500, 1, 40, 15, 950, 15}}) {
        test::SessionRig rig([&] {
            StaticVariables::currentLevelScore = c.levelScore;
            StaticVariables::totalScore = c.coinsBefore;
            StaticVariables::unlockedLevels = c.unlockedBefore;
        });
        rig.PastTheBriefing();
        rig.manager->starsScore = 200 * c.stars;
        rig.manager->OnLevelWIn();
        rig.GameSeconds(1.0);
        rig.manager->OnLevelWIn();  // a second contact, a second drop: still one reward
        // 1.0 + 2.05 is 3.05 s after the first win. Had the second call restarted the delay, the
        // screen would not open before 4 s.
        rig.GameSeconds(2.05);
        ASSERT_TRUE(rig.Active("LevelComplete"));
        const int total = c.coinsBefore + c.reward;
        EXPECT_EQ(TextOf(rig, "LevelScoreVal"), std::to_string(c.reward));
        EXPECT_EQ(TextOf(rig, "LevelScore"), std::to_string(c.reward));
        EXPECT_EQ(TextOf(rig, "StarsCollected"), std::to_string(200 * c.stars));
        EXPECT_EQ(TextOf(rig, "TotalScore"), std::to_string(total));
        EXPECT_EQ(TextOf(rig, "OverallCoins"), std::to_string(total));
        EXPECT_EQ(sk::PlayerPrefs::GetInt("TotalScore"), total);
        EXPECT_EQ(StaticVariables::unlockedLevels, c.unlockedAfter);
        if (c.unlockedAfter != c.unlockedBefore)
            EXPECT_EQ(sk::PlayerPrefs::GetInt("UnlockedLevels"), c.unlockedAfter);
        EXPECT_TRUE(LevelComplete::fromLevelComplete);

        // The two waits end 2.85 s and 3.05 s after the check above, on either side of the freeze.
        rig.GameSeconds(2.85);
        EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
        rig.GameSeconds(0.2);
        EXPECT_EQ(sk::Time::TimeScale(), 0.0f) << "the world behind the screen freezes";
        // Frames still run while game time stands still, so a payout repeated per frame would show
        // up here.
        rig.game.Seconds(3.0f);
        EXPECT_EQ(sk::PlayerPrefs::GetInt("TotalScore"), total) << "paid once per run";
    }
}

TEST(EndScreens, TheFailScreenShowsWhyAndTheUnchangedCoins) {
    test::SessionRig rig([] { StaticVariables::totalScore = 1234; });
    rig.PastTheBriefing();
    EXPECT_FALSE(LevelFail::fromLevelFail);
    rig.manager->OnLevelFail();
    rig.game.Frames(1);
    EXPECT_TRUE(rig.Active("Crashed"));
    EXPECT_FALSE(rig.Active("TimeUp"));
    EXPECT_EQ(TextOf(rig, "TotalCoins"), "1234");
    EXPECT_TRUE(LevelFail::fromLevelFail);
    EXPECT_TRUE(rig.Active("retry")) << "the click name the dispatch replays the level by";
    EXPECT_TRUE(rig.Active("Menu"));
}

}  // namespace

namespace {

TEST(EndScreens, AScriptPlaysTheFirstRunThroughTheTutorialToTheCompleteScreen) {
    test::TempDir dir;
    const test::ProcessRun run =
        test::Skylark("--headless --script " + std::string(SKYLARK_SOURCE_DIR) +
                      "/tests/scripts/session_first_run.txt --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("timeLeft = "), std::string::npos) << run.out;
}

}  // namespace
