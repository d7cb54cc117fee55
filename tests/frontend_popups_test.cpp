/*
 * Checks the pop-ups that lie over the main menu: the exit question, the rating, share and gift
 * pages, the menu ad page, and the notice about missing coins. The MenuPopUps fixture loads the
 * menu and runs two frames, after which tests reach the pages through their static instances.
 * Pages are opened and pressed by calling their methods, while the back key goes through simulated
 * input, because the exit pop-up and the page handler both depend on it. Outcomes are read from
 * the objects' active state and from the store.
 */
#include <gtest/gtest.h>

#include "frontend/ExitPopUp.h"
#include "frontend/PageHandler.h"
#include "frontend/RatePage.h"
#include "frontend/SimplePopUps.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "state/SettingsKeys.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

class MenuPopUps : public ::testing::Test {
protected:
    MenuPopUps() : game("MainMenu") { game.Frames(2); }

    // Looks at the whole parent chain, so a pop-up inside a hidden page reads as not shown, as
    // does a missing one.
    bool Active(const std::string& name) {
        sk::GameObject* o = game.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Runs one frame per press, so a test can tell what a single press does.
    void Back() {
        game.Input().PressBack();
        game.Frames(1);
    }
    TestGame game;
};

// The third press matters most: the entrance must start over from its beginning, not show the
// panel already at rest where the first showing left it.
TEST_F(MenuPopUps, TheBackKeyShowsThenHidesTheExitPopUpAndShowsItAgainWithItsFullEntrance) {
    ASSERT_TRUE(ExitPopUp::instance);
    EXPECT_FALSE(Active("ExitInNoNet"));
    Back();
    EXPECT_TRUE(Active("ExitInNoNet"));
    EXPECT_TRUE(ExitPopUp::instance->isNativeExtiOpened);
    Back();
    EXPECT_FALSE(Active("ExitInNoNet"));
    EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);
    Back();
    EXPECT_TRUE(Active("ExitInNoNet"));
    EXPECT_TRUE(sk::Tween::IsRunning(game.Find("ExitInNoNetPopUp"))) << "the panel drops in again";
    EXPECT_TRUE(sk::Tween::IsRunning(game.Find("ExitYes"))) << "the buttons pop in again";
    EXPECT_LT(game.Find("ExitNo")->GetTransform().LocalScale().x, 0.01f)
        << "waiting for its delay, from scale 0";
    // If the flag stayed set after this, the next back press would take the hiding path and the
    // pop-up would not appear.
    ExitPopUp::instance->NoClick();
    EXPECT_FALSE(Active("ExitInNoNet"));
    Back();
    EXPECT_TRUE(Active("ExitInNoNet")) << "the stay button clears the flag as well";
}

TEST_F(MenuPopUps, OnAnotherPageTheBackKeyTurnsThePageBackInsteadOfOfferingToQuit) {
    PageHandler::_instance->Open_Settings();
    game.Frames(1);
    Back();
    EXPECT_TRUE(Active("MenuPage"));
    EXPECT_FALSE(Active("SettingsPage"));
    // If the same press reached the exit pop-up too, it would open here on top of the menu.
    EXPECT_FALSE(Active("ExitInNoNet")) << "one press turns one page";
    Back();
    EXPECT_TRUE(Active("ExitInNoNet"));
}

// The second step taps star 2 after star 5: the five stars stay filled, yet the buttons follow the
// latest tap, so the rate button gives way to the thank-you button.
TEST_F(MenuPopUps, StarsFillUpToTheTappedOneAndKeepHigherOnesUntilReopened) {
    RatePage& rate = *RatePage::instance;
    rate.Open();
    game.Frames(1);
    const struct {
        int star;
        std::vector<bool> filled;
        bool rateShown;
    } steps[] = {{5, {1, 1, 1, 1, 1}, true}, {2, {1, 1, 1, 1, 1}, false}};
    for (const auto& step : steps) {
        rate.StarClick(step.star);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rate.FillStars[i]->ActiveSelf(), step.filled[i]) << "star " << i + 1;
        EXPECT_EQ(rate.RateBtn->ActiveSelf(), step.rateShown) << "after star " << step.star;
        EXPECT_EQ(rate.ThankYouBtn->ActiveSelf(), !step.rateShown) << "after star " << step.star;
    }
    rate.Open();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(rate.FillStars[i]->ActiveSelf()) << "Open clears star " << i + 1;
    // The limit lies between 3 and 4: four stars offer the rate button, three just the thank-you
    // button. Opening again before each tap removes what the last one filled.
    for (const auto& [star, rateShown] : {std::pair{4, true}, std::pair{3, false}}) {
        rate.Open();
        rate.StarClick(star);
        EXPECT_EQ(rate.RateBtn->ActiveSelf(), rateShown) << star;
        EXPECT_EQ(rate.ThankYouBtn->ActiveSelf(), !rateShown) << star;
    }
}

TEST_F(MenuPopUps, EitherRatingButtonSavesTellsTheSubscribersAndCloses) {
    for (bool rateButton : {true, false}) {
        // Cleared each round so that the "true" read below comes from this round's button.
        game.Store().SetString(keys::IsRated, "");
        int told = 0;
        // Assigning a new list drops the earlier subscriber, so one press must raise the count to
        // exactly 1.
        RatePage::RateSuccessCallBack = {[&told] { ++told; }};
        RatePage::instance->Open();
        rateButton ? RatePage::instance->RateClick() : RatePage::instance->ThankYouClick();
        EXPECT_EQ(game.Store().GetString(keys::IsRated), "true");
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(Active("RatePage"));
    }
    RatePage::instance->Open();
    EXPECT_TRUE(Active("RatePage")) << "it opens again";
}

TEST_F(MenuPopUps, SharingSavesAndTheGiftGrantsNothingButDisablesItsButton) {
    SharePage::instance->Open();
    EXPECT_TRUE(Active("SharePage"));
    SharePage::instance->ShareClick();
    EXPECT_EQ(game.Store().GetString(keys::IsFBShared), "true");
    EXPECT_FALSE(Active("SharePage"));

    // Taken before the claim, so the comparison holds whatever balance the menu started with.
    const int coins = game.Store().GetInt(keys::TotalScore);
    WelcomeGiftPage::instance->Open();
    WelcomeGiftPage::instance->claimBtnClick();
    EXPECT_FALSE(Active("WelcomeGiftPage"));
    EXPECT_EQ(game.Store().GetInt(keys::TotalScore), coins);
    WelcomeGiftPage::instance->Open();
    EXPECT_FALSE(WelcomeGiftPage::instance->ClaimBtn->interactable) << "for the rest of the scene's life";
    // The disabled state belongs to the button object, so loading the scene anew, which builds
    // another button, brings it back.
    game.Load("MainMenu");
    game.Frames(2);
    EXPECT_TRUE(WelcomeGiftPage::instance->ClaimBtn->interactable) << "a new scene starts afresh";
}

TEST_F(MenuPopUps, TheMenuAdPageNeverShows) {
    EXPECT_FALSE(Active("MenuAdPage"));
    // Both calls that might bring the page up are made, and a frame is run, before it is checked
    // again.
    MenuAdPage::instance->Open();
    MenuAdPage::instance->SetMenuAdTexture();
    game.Frames(1);
    EXPECT_FALSE(Active("MenuAdPage"));
}

// Uses a bare game with a single hand-made object, as the notice needs no scene. The frame lets
// the component start before OK is called.
TEST(NotEnoughNotice, OkHidesTheNotice) {
    TestGame game;
    auto* notice = sk::GameObject::Create("Notenough")->AddComponent<Notenough>();
    game.Frames(1);
    notice->OK();
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
}

}  // namespace
