/*
 * Checks the timing and state changes of one flight: briefing, pause, time-out, crash, win, level
 * choice and box drops. The tests call the manager directly, step the rig and read
 * GameManager::_gameState, the time scale, the active objects and the host log. Where the world is
 * frozen they step with game.Seconds, which runs frames even at time scale 0. Passing the briefing
 * uses up about 0.8 s of game time, which is why later sums subtract 0.8.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "missions/LevelFail.h"
#include "missions/LevelFile.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "state/StaticVariables.h"
#include "support/SessionRig.h"

namespace {

// Counts the ad requests in the host log whose placement matches exactly. The tests expect 101
// after a pause, 103 after a win and 104 after a crash.
int Count(const std::vector<sk::HostCommand>& log, const std::string& placement) {
    return static_cast<int>(
        std::count(log.begin(), log.end(), sk::HostCommand{"TestADShowNative", placement}));
}

TEST(Session, TheWorldFreezesUnderTheBriefingAtPointEightSecondsUntilItsOk) {
    test::SessionRig rig;
    ASSERT_TRUE(rig.manager && rig.plane);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePlaying);
    EXPECT_FALSE(rig.Active("LevelInfo"));
    rig.GameSeconds(0.75);
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(rig.Active("LevelInfo"));
    // 0.75 + 0.1 crosses the 0.8 s mark, where the clock stops.
    rig.game.Seconds(0.1f);
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(rig.Active("LevelInfo"));
    EXPECT_EQ(rig.game.Find("LevelInfoText")->GetComponent<sk::ui::Text>()->text, "穿过所有的圆环\n在雷达中");
    const double frozenAt = sk::Time::GameTime();
    rig.game.Seconds(3.0f);
    EXPECT_DOUBLE_EQ(sk::Time::GameTime(), frozenAt) << "frozen time does not use up the limit";
    const float limit = static_cast<float>(LevelFile::All().front().timeLimit);  // the rig flies level 1
    // The time left counts down from the level's limit, and only the 0.8 s before the freeze were
    // used.
    EXPECT_NEAR(rig.manager->runningGameTime, limit - 0.8f, 0.02f);

    rig.manager->InfoOk();
    rig.game.Frames(1);
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(rig.Active("LevelInfo"));
}

TEST(Session, PausingKeepsTheTimeLeftAndResumingRunsItOn) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.GameSeconds(2.0);
    rig.manager->OnLevelPause();
    rig.game.Frames(1);
    const float left = rig.manager->runningGameTime;
    rig.game.Seconds(60.0f);
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(rig.manager->runningGameTime, left);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePlaying) << "a pause leaves the state alone";
    EXPECT_EQ(Count(rig.game.HostLog(), "101"), 1);

    // This call also ends a pause: one game second later, one second has gone from the time left.
    rig.manager->OnLevelFailClose();
    rig.GameSeconds(1.0);
    EXPECT_NEAR(rig.manager->runningGameTime, left - 1.0f, 0.05f);
}

TEST(Session, TimeUpFailsWithTheTimeUpMessageAndFreezesFourSecondsLater) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->gameCompletingTime = 5;
    // Leaves the clock at about 4.9 s, just short of the limit of 5.
    rig.GameSeconds(5.0 - 0.8 - 0.1);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePlaying);
    // Single frames stop the loop on the frame that fails, so the game time read below is the
    // moment of failure. The cap of 12 keeps a missing time-out from looping forever.
    for (int i = 0; i < 12 && GameManager::_gameState != GameState::gameFailed; ++i) rig.game.Frames(1);
    EXPECT_EQ(GameManager::_gameState, GameState::gameFailed);
    EXPECT_NEAR(sk::Time::GameTime(), 5.0, 0.05) << "the limit counts from the start of the run";
    EXPECT_TRUE(rig.Active("LevelFail"));
    EXPECT_TRUE(rig.Active("TimeUp"));
    EXPECT_FALSE(rig.Active("Crashed"));
    EXPECT_FALSE(rig.Active("ThrottlePanel")) << "the flight controls go with the fail screen";
    rig.GameSeconds(3.9);
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
    rig.GameSeconds(0.2);
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
}

TEST(Session, ACrashOneSecondBeforeTimeUpFailsByTimeFirstAndByTheCrashAgainLater) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->gameCompletingTime = 4;
    // Stops at 3.0 s on the game clock. The crash's fail is then due at 5.0 s and the time-out at
    // 4.0 s, so the check at 4.1 s sees only the time-out and the one at 5.1 s sees both.
    rig.GameSeconds(4.0 - 0.8 - 1.0);
    rig.manager->Invoke("OnLevelFail", 2.0f);  // as a crash does
    rig.GameSeconds(1.1);
    EXPECT_EQ(GameManager::_gameState, GameState::gameFailed);
    EXPECT_TRUE(rig.Active("TimeUp")) << "the time-out came first: no crash message";
    EXPECT_FALSE(rig.Active("Crashed"));
    EXPECT_EQ(Count(rig.game.HostLog(), "104"), 0);
    rig.GameSeconds(1.0);
    EXPECT_EQ(Count(rig.game.HostLog(), "104"), 1);
    EXPECT_FALSE(rig.Active("TimeUp")) << "the crash's fail hides the other message too";
    EXPECT_FALSE(rig.Active("Crashed"));
    EXPECT_TRUE(rig.Active("LevelFail"));
}

TEST(Session, TheCompleteScreenOpensThreeSecondsAfterTheWinAndACrashMeanwhileChangesNothing) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->OnLevelWIn();
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
    EXPECT_TRUE(rig.Active("FinishCamera"));
    EXPECT_EQ(Count(rig.game.HostLog(), "103"), 1);
    rig.GameSeconds(1.0);
    rig.manager->OnLevelFail();
    // 1.0 + 1.9 = 2.9 s after the win the screen is still closed; the further 0.15 s passes the 3
    // s mark.
    rig.GameSeconds(1.9);
    EXPECT_FALSE(rig.Active("LevelComplete"));
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f) << "the world runs on under the finish camera";
    rig.GameSeconds(0.15);
    EXPECT_TRUE(rig.Active("LevelComplete"));
    EXPECT_FALSE(rig.Active("FinishCamera"));
    EXPECT_FALSE(rig.Active("LevelFail"));
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
}

TEST(Session, AWinAfterAFailDoesNothingButAskForTheAd) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->OnLevelFail();
    rig.manager->OnLevelWIn();
    // Longer than the 3 s a win needs to open its screen, so a wrongly accepted win would be
    // visible by now.
    rig.GameSeconds(3.5);
    EXPECT_EQ(GameManager::_gameState, GameState::gameFailed);
    EXPECT_FALSE(rig.Active("LevelComplete"));
    EXPECT_EQ(Count(rig.game.HostLog(), "103"), 1);
}

TEST(Session, AScenePickedByNumbersFliesThatPlaneInThatLevel) {
    test::SessionRig rig([] {
        // The plane number counts from 0 and the level number from 1: 1 picks Flight2, while 3
        // picks Level3.
        StaticVariables::selectedFlight = 1;
        StaticVariables::selectedLevel = 3;
    });
    ASSERT_TRUE(rig.plane);
    EXPECT_EQ(rig.plane->GetTransform().Parent()->Owner()->Name(), "Flight2");
    EXPECT_EQ(StaticVariables::selectedLevel, 3);
    EXPECT_TRUE(rig.game.Find("Level3")) << "the run's own level object is switched on";
    EXPECT_FALSE(rig.game.Find("Level1"));
}

TEST(Session, FiveBoxesFallPerDropAPointOneSecondApartFiveUnitsBelowThePlane) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    int made = 0;
    // Replaces the real box with a template whose setup function counts the boxes made.
    rig.manager->boxesPrefab = sk::Template{"SupplyBox", [&made](sk::GameObject&) { ++made; }};
    rig.manager->SetBox();
    // The first box comes 0.1 s after the call, not at once: none at 0.08 s, one at 0.10 s, five
    // by 0.5 s and still five at 1.0 s.
    rig.GameSeconds(0.08);
    EXPECT_EQ(made, 0);
    rig.GameSeconds(0.02);
    EXPECT_EQ(made, 1);
    const sk::GameObject* box = sk::GameObject::Find("SupplyBox");
    ASSERT_TRUE(box);
    // The tolerance of one unit leaves room for plane and box to move between the drop and this
    // check.
    EXPECT_NEAR(rig.plane->GetTransform().Position().y - box->GetTransform().Position().y, 5.0f, 1.0f);
    rig.GameSeconds(0.4);
    EXPECT_EQ(made, 5);
    rig.GameSeconds(0.5);
    EXPECT_EQ(made, 5);
}

}  // namespace
