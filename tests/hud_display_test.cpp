// The in-flight display: labels written every frame in every state, the needle, bar, symbol and label
// following the plane only while the run is played, and the brake and landing-gear switches.
#include <gtest/gtest.h>

#include "hud/ScoreDisplay.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/HudFixture.h"

namespace {

using test::HudFixture;

struct TimerCase {
    float seconds;
    const char* text;
};

// Seconds are cut off, not rounded: 59.9 stays "0:59" and 65.7 gives "1:05". Minutes are not
// padded.
TEST(HudFormat, TimerShowsMinutesAndTwoDigitSeconds) {
    const TimerCase cases[] = {
        {0.5f, "0:00"}, {59.9f, "0:59"}, {65.7f, "1:05"}, {600.0f, "10:00"}, {3599.0f, "59:59"}};
    for (const auto& c : cases) EXPECT_EQ(UIManager::SetTimerFormat(c.seconds), c.text) << c.seconds;
}

// The fraction is height / 500, held between 0.044 and 1. The lower limit corresponds to a height
// of 22, so 0, 21 and 22 all give the same sliver, while 250 gives 0.5 and 800 stays at 1.
TEST(HudFormat, HeightFractionIsASliverNearTheGroundAndFullFrom500) {
    const std::pair<float, float> cases[] = {{0.0f, 0.044f}, {21.0f, 0.044f}, {22.0f, 0.044f},
                                             {250.0f, 0.5f}, {500.0f, 1.0f},  {800.0f, 1.0f}};
    for (const auto& [height, fraction] : cases)
        EXPECT_FLOAT_EQ(UIManager::HeightFraction(height), fraction) << height;
}

class HudDisplay : public HudFixture {};

TEST_F(HudDisplay, LabelsTruncateTheHeightAndSpeedAndShowTheTimeLeft) {
    // Both pointers are used throughout, so a missing one ends the test here.
    ASSERT_TRUE(session && hud);
    // The session's clock writes the time left only while the run is played; the labels are written in
    // every state, so outside play they show the values set here.
    GameManager::_gameState = GameState::gameCompleted;
    struct Case {
        float height, speed, left;
        const char *heightText, *speedText, *timeText;
    };
    // Height and speed are cut to whole numbers, so 499.99 shows "499". With no time left, or less
    // than none, the label is "00:00" with two minute digits, unlike the "0:00" that the format
    // function gives for half a second.
    const Case cases[] = {{0.9f, 0.4f, 0.0f, "0", "0", "00:00"},
                          {123.7f, 88.9f, -3.0f, "123", "88", "00:00"},
                          {499.99f, 240.2f, 65.7f, "499", "240", "1:05"}};
    for (const auto& c : cases) {
        session->distancefromEarth = c.height;
        session->flightSpeed = c.speed;
        session->runningGameTime = c.left;
        // One frame is enough for the labels to take over the values just set.
        game.Frames(1);
        EXPECT_EQ(hud->_distance->text, c.heightText);
        EXPECT_EQ(hud->_distanceShadow->text, c.heightText) << "the shadow shows the same number";
        EXPECT_EQ(hud->speedText->text, c.speedText);
        EXPECT_EQ(hud->timeText->text, c.timeText);
    }
}

// At a smoothed speed of 120 the needle stands near 60 degrees. The angle is compared with
// NeedleSpeed and not with the raw speed, since the easing may still be slightly short of it.
TEST_F(HudDisplay, NeedleTurnsHalfADegreePerUnitOfSmoothedSpeedAboutTheMarksLowerEdge) {
    session->flightSpeed = 120.0f;
    // Long enough for the easing to come within half a unit of the target.
    game.Seconds(3.0f);
    EXPECT_NEAR(hud->NeedleSpeed(), 120.0f, 0.5f) << "eases to the speed";
    const auto& drawn = Frame();
    ASSERT_EQ(CountOf(drawn, hud->speedMeterTex), 1) << "drawn once per frame, in the repaint pass";
    for (const auto& c : drawn) {
        // Other parts of the display are in the same list; only the needle's texture is of
        // interest.
        if (c.quad.texture != hud->speedMeterTex) continue;
        EXPECT_NEAR(c.quad.rotationDegrees, hud->NeedleSpeed() * 0.5f, 1e-3f);
        const sk::Rect mark = hud->sppedMeter->GetRectTransform()->ScreenRect();
        EXPECT_NEAR(c.quad.rect.width, mark.width, 0.5f);
        // The pivot is the middle of the rectangle's lower edge (UI-pass y grows downward).
        EXPECT_NEAR(c.quad.pivot.x, c.quad.rect.x + c.quad.rect.width / 2, 1e-3f);
        EXPECT_NEAR(c.quad.pivot.y, c.quad.rect.y + c.quad.rect.height, 1e-3f);
    }
}

TEST_F(HudDisplay, BarSymbolAndLabelRiseWithTheHeightAndSettle) {
    auto* bar = hud->flightHeightGlow->GetRectTransform();
    game.Seconds(0.2f);  // the bar's full height is taken 0.1 s after the start
    // The full bar height that the fractions are applied to: 0.044 gives 13.2 and 0.5 gives 150.
    const float full = 300.0f;
    const float footSymbolY = hud->flightSymbol->GetTransform().LocalPosition().y;
    session->distancefromEarth = 10.0f;
    game.Seconds(2.0f);
    EXPECT_NEAR(bar->Size().y, 0.044f * full, 0.5f);
    const float lowY = hud->flightSymbol->GetTransform().LocalPosition().y;
    session->distancefromEarth = 250.0f;
    game.Seconds(0.1f);
    // Taken 0.1 s after the jump in height, when the bar must have left 13.2 but not yet reached
    // 150.
    const float midway = bar->Size().y;
    EXPECT_GT(midway, 0.044f * full);
    EXPECT_LT(midway, 0.5f * full) << "the bar follows smoothly, not at once";
    game.Seconds(3.0f);
    EXPECT_NEAR(bar->Size().y, 0.5f * full, 0.5f);
    const float highY = hud->flightSymbol->GetTransform().LocalPosition().y;
    // The bar grows by 150 - 13.2 = 136.8, and the symbol has to climb by the same amount.
    EXPECT_NEAR(highY - lowY, (0.5f - 0.044f) * full, 1.0f) << "the symbol rides the bar's top";
    EXPECT_NEAR(hud->distanceText->GetTransform().LocalPosition().y, highY, 1.0f) << "the label follows";
    EXPECT_NE(footSymbolY, highY);
}

TEST_F(HudDisplay, OutsidePlayTheNeedleAndBarStandButTheLabelsKeepUpdating) {
    // Lets the bar take its full height first, so that later changes could only come from the new
    // flight values.
    game.Seconds(0.2f);
    auto* bar = hud->flightHeightGlow->GetRectTransform();
    const float before = bar->Size().y;
    GameManager::_gameState = GameState::gamePaused;
    session->distancefromEarth = 400.0f;
    session->flightSpeed = 50.0f;
    const auto& drawn = Frame();
    // While paused the needle is not drawn at all.
    EXPECT_EQ(CountOf(drawn, hud->speedMeterTex), 0);
    game.Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->Size().y, before);
    // The smoothed speed stays at 0 although the flight speed is now 50; the labels below do show
    // the new values.
    EXPECT_FLOAT_EQ(hud->NeedleSpeed(), 0.0f);
    EXPECT_EQ(hud->_distance->text, "400");
    EXPECT_EQ(hud->speedText->text, "50");
}

// Goes through real clicks, so each needs the wait before its effect can be seen. The second click
// must restore the starting state.
TEST_F(HudDisplay, BrakeClicksSwapItsPictureAndTwoBringItBack) {
    const bool lit = hud->BrakeLit();
    auto* sprite = hud->brake->sprite.get();
    Click("brake");
    game.Seconds(0.4f);  // a click lands 0.3 s after the release while time runs
    EXPECT_NE(hud->BrakeLit(), lit);
    EXPECT_NE(hud->brake->sprite.get(), sprite) << "a fresh picture of the other texture";
    Click("brake");
    game.Seconds(0.4f);
    EXPECT_EQ(hud->BrakeLit(), lit);
}

// The trigger is the opposite of the lit picture: off while it is lit, on while it is not. Two
// switches return both to the start, which shows that they do not drift apart.
TEST_F(HudDisplay, LandingGearSwitchesItsPictureAndTheGearTriggerTogether) {
    sk::GameObject* trigger = sk::GameObject::Create("GearTrigger");
    // The session gets a trigger made here, so its active state can be read directly.
    session->landingGearTrigger = trigger;
    const bool lit = hud->LandingLit();
    hud->ChangeLandingGearTexture();
    EXPECT_NE(hud->LandingLit(), lit);
    EXPECT_EQ(trigger->ActiveSelf(), !hud->LandingLit()) << "active when the picture turns normal";
    hud->ChangeLandingGearTexture();
    EXPECT_EQ(hud->LandingLit(), lit);
    EXPECT_EQ(trigger->ActiveSelf(), !lit);
}

TEST_F(HudDisplay, PopUpTakesTheTextAndSlidesInThenOutUnlessItStays) {
    game.Seconds(2.0f);  // the opening slide is over
    sk::GameObject* banner = game.Find("MissionBanner");
    // The resting place is measured only after the opening slide; taken earlier, it would be a
    // point on the way.
    const float home = banner->GetTransform().Position().y;
    hud->ShowPopUp("pass the rings", false);
    EXPECT_EQ(hud->popUpGuiText->text, "pass the rings");
    // Covers the slide in, the time shown and the slide out.
    game.Seconds(4.0f);
    EXPECT_GT(banner->GetTransform().Position().y, home + 0.5f) << "slid back up, out of its place";
    // With true the banner must come back from its raised position and remain at home after the
    // same four seconds.
    hud->ShowPopUp("land here", true);
    game.Seconds(4.0f);
    EXPECT_NEAR(banner->GetTransform().Position().y, home, 1e-3f) << "stays shown";
}

}  // namespace

namespace {

// The best time shown is the stored one capped at 200, and it is saved back under the key of its
// level. Without a stored time board 1 shows and saves 200; the total is a fixed 500.
TEST(HudScoreBoard, BoardsOneToThreeShowTheFixedScoresAndKeepTheBestTimeAtMost200) {
    test::TestGame game;
    auto* board = sk::GameObject::Create("Board")->AddComponent<ScoreDisplay>();
    auto label = [](const char* name) { return sk::GameObject::Create(name)->AddComponent<sk::ui::Text>(); };
    // Each label is hooked into the board and kept as a reference in one step, so the checks read
    // the very texts that the board writes.
    sk::ui::Text& total = *(board->_total = label("Total"));
    sk::ui::Text& best = *(board->_best = label("Best"));
    sk::ui::Text& yours = *(board->_your = label("Yours"));
    // Goes first, while the labels are still empty: an unknown board must neither write a text nor
    // create a key.
    board->Test(4);
    EXPECT_EQ(total.text, "") << "no board 4";
    EXPECT_FALSE(sk::PlayerPrefs::HasKey("BestTimeLevel4"));
    board->Test(1);
    EXPECT_EQ((std::vector<std::string>{total.text, best.text, yours.text}),
              (std::vector<std::string>{"500", "200", "200"}));
    EXPECT_EQ(sk::PlayerPrefs::GetInt("BestTimeLevel1"), 200);
    const std::pair<int, int> stored[] = {{150, 150},
                                          {201, 200}};  // a better time stays, a worse one is capped
    for (const auto& [before, shown] : stored) {
        // Stored anew before each round, because Test overwrites the key with the value it shows.
        sk::PlayerPrefs::SetInt("BestTimeLevel2", before);
        board->Test(2);
        EXPECT_EQ(best.text, std::to_string(shown)) << before;
        EXPECT_EQ(sk::PlayerPrefs::GetInt("BestTimeLevel2"), shown);
    }
}

}  // namespace
