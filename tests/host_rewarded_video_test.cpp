/*
 * Plays the rewarded video from request to payout, with a test host that answers by itself.
 * WatchFreeCoinsVideo sends the request, the video runs or is skipped, and the host's reply
 * decides whether 10000 coins are added to the live and the stored score. The score is static, so
 * each payout is measured against the value at the start of the test.
 */
#include <gtest/gtest.h>

#include "host/FreeCoinsVideo.h"
#include "host/RewardedVideo.h"
#include "platform/core/Engine.h"
#include "platform/gui/RectTransform.h"
#include "scenes/HostObjects.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "support/AnsweringHost.h"

namespace {

using sk::HostCommand;

class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        sk::Engine::BuildScope scope;
        scenes::AddHostObjects();
    }
    int Stored() { return game.Store().GetInt(keys::TotalScore); }
    test::TestGame game;
    // Declared after game, which it is built from. The calls to host::WatchFreeCoinsVideo still
    // name the namespace, since a name before :: ignores variables.
    test::AnsweringHost host{game};
};

TEST_F(RewardedVideoTest, WatchedToItsEndPaysOnce) {
    const int before = StaticVariables::totalScore;
    host::WatchFreeCoinsVideo();
    EXPECT_EQ(game.HostLog().back(), (HostCommand{"TestADShowVideo", "buy"}));
    game.Seconds(RewardedVideo::Seconds - 0.5f);
    EXPECT_TRUE(RewardedVideo::Playing());
    EXPECT_EQ(StaticVariables::totalScore, before);
    game.Seconds(1.0f);
    EXPECT_FALSE(RewardedVideo::Playing());
    EXPECT_EQ(StaticVariables::totalScore, before + 10000);
    EXPECT_EQ(Stored(), before + 10000);
    EXPECT_EQ(host.Answers(), (std::vector<HostCommand>{{"callMsg", "buy"}}));
    // Another full video length passes to show that no second payment follows.
    game.Seconds(RewardedVideo::Seconds + 1.0f);
    EXPECT_EQ(StaticVariables::totalScore, before + 10000);
}

TEST_F(RewardedVideoTest, SkippingPaysNothing) {
    const int before = StaticVariables::totalScore;
    host::WatchFreeCoinsVideo();
    // Gives the video time to put its skip button on screen.
    game.Frames(30);
    sk::GameObject* skip = game.Find(RewardedVideo::SkipButton);
    ASSERT_NE(skip, nullptr);
    // The player presses the skip button on screen.
    const sk::Rect button = skip->GetComponent<sk::ui::RectTransform>()->ScreenRect();
    game.Input().PointerDown(button.Center());
    // Press and release fall into different frames so that both are seen.
    game.Frames(1);
    game.Input().PointerUp();
    game.Frames(2);
    EXPECT_FALSE(RewardedVideo::Playing());
    game.Seconds(RewardedVideo::Seconds + 1.0f);
    EXPECT_EQ(StaticVariables::totalScore, before);
    // Either no score was stored at all, or the stored one is unchanged.
    EXPECT_FALSE(game.Store().HasKey(keys::TotalScore) && Stored() != before);
    EXPECT_EQ(host.Answers(), (std::vector<HostCommand>{{"callFail", "skipped"}}));
}

// The second request arrives while the first video is running; together they bring one answer and
// one payment.
TEST_F(RewardedVideoTest, TwoRequestsThenOneAnswerPayOnce) {
    const int before = StaticVariables::totalScore;
    host::WatchFreeCoinsVideo();
    game.Frames(10);
    host::WatchFreeCoinsVideo();
    game.Seconds(2.0f * RewardedVideo::Seconds);
    EXPECT_EQ(StaticVariables::totalScore, before + 10000);
    EXPECT_EQ(host.Answers().size(), 1u);
}

TEST_F(RewardedVideoTest, APausedGameDoesNotStallTheVideo) {
    // With the game's clock stopped, the video can finish only if it counts real time.
    game.Engine().Clock().timeScale = 0.0f;
    host::WatchFreeCoinsVideo();
    game.Seconds(RewardedVideo::Seconds + 0.5f);
    EXPECT_FALSE(RewardedVideo::Playing());
    EXPECT_EQ(host.Answers().size(), 1u);
}

}  // namespace
