/*
 * Checks how the main menu's pages replace one another and what the settings, store and video
 * panels do, then tries the settings overlay on a small hand-built scene. In the first half
 * PageHandler turns the pages, and its pageType serves as the store's way back, so the order in
 * which pages write it matters. In the second half MenuManager swaps two groups of sliding
 * buttons, and a group's place is read from its first child. Changes of state come at once, but
 * the slides need simulated seconds before positions are compared. The language, master volume and
 * balance are static state that tests read directly.
 */
#include <gtest/gtest.h>

#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/SettingsZor.h"
#include "frontend/Store.h"
#include "frontend/Trst.h"
#include "platform/audio/Audio.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"
#include "ui/Texts.h"

namespace {

using test::TestGame;
using Page = PageHandler::pageTypeEnum;

class MenuPages : public ::testing::Test {
protected:
    MenuPages() : game("MainMenu") { game.Frames(2); }
    // The language is static and outlives the game, so a test that switched it would otherwise
    // pass English on to the tests after it.
    ~MenuPages() override { Texts::SetLanguage(Texts::Language::Chinese); }

    PageHandler& Pages() { return *PageHandler::_instance; }
    bool Shown(const char* name) {
        sk::GameObject* o = game.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Joins the names of the visible pages with a plus sign. If the store opened without hiding
    // the menu, the result would be "MenuPage+StorePage" and the comparison would fail; with no
    // page shown it is empty.
    std::string ShownPage() {
        std::string shown;
        for (const char* name :
             {"MenuPage", "UpgradePage", "LevelSelectionPage", "StorePage", "SettingsPage"})
            if (Shown(name)) {
                if (!shown.empty()) shown += '+';
                shown += name;
            }
        return shown;
    }
    // Counts since the log began, so a repeated request shows up as 2 instead of passing
    // unnoticed.
    int NativeAds(const std::string& id) {
        int count = 0;
        for (const auto& c : game.HostLog()) count += c.command == "TestADShowNative" && c.parameter == id;
        return count;
    }
    TestGame game;
};

TEST_F(MenuPages, TheMenuOpensOnTheMenuPageWithItsBackdropAndCamera) {
    EXPECT_EQ(ShownPage(), "MenuPage");
    EXPECT_EQ(Pages().pageType, Page::menu);
    EXPECT_TRUE(Shown("MenuEnvironment"));
    EXPECT_FALSE(Shown("UpgradeEnvironment"));
    EXPECT_EQ(game.Find("MenuCoins")->GetComponent<sk::ui::Text>()->text,
              std::to_string(StaticVariables::totalScore));
}

TEST_F(MenuPages, ClosingTheStoreReturnsToThePageItWasOpenedFrom) {
    // Holds the opening step as a pointer to a PageHandler method, so one loop body serves the
    // four ways into the store.
    const struct {
        const char* name;
        void (PageHandler::*before)();
        const char* back;
    } cases[] = {
        {"from the plane page", &PageHandler::Open_Upgrade, "UpgradePage"},
        {"from the level page", &PageHandler::Open_LevelSelection, "LevelSelectionPage"},
        {"from the settings page", &PageHandler::Open_Settings, "SettingsPage"},
        {"from the menu page", &PageHandler::Open_Menu, "MenuPage"},
    };
    for (const auto& c : cases) {  // in turn, each from the page the case before returned to
        (Pages().*c.before)();
        Pages().Open_Store();
        EXPECT_EQ(ShownPage(), "StorePage") << c.name;
        Pages().Close_Store();
        EXPECT_EQ(ShownPage(), c.back) << c.name;
    }
}

// Open_Menu sets the page type to menu, and then the plane page, on being hidden, sets it back to
// upgrade. Closing the store goes by that last value and so lands on the plane page, backdrop
// included.
TEST_F(MenuPages, LeavingThePlanePageForTheMenuKeepsThePlanePageAsTheStoresWayBack) {
    Pages().Open_Upgrade();
    Pages().Open_Menu();
    EXPECT_EQ(Pages().pageType, Page::upgrade)
        << "the plane page writes on being hidden, after the menu page showed";
    Pages().Open_Store();
    Pages().Close_Store();
    EXPECT_EQ(ShownPage(), "UpgradePage");
    EXPECT_FALSE(Shown("MenuEnvironment"));
    EXPECT_TRUE(Shown("UpgradeEnvironment"));
}

TEST_F(MenuPages, PagesSendTheirNativeAdRequestsAndCloseSettingsLeavesTheOtherPagesAlone) {
    Pages().Open_Upgrade();
    EXPECT_EQ(NativeAds("108"), 1);
    Pages().Open_Settings();
    EXPECT_EQ(NativeAds("101"), 1);
    Pages().Open_LevelSelection();
    // Settings is opened from the level page here, yet closing it leads to the menu page, not back
    // to the levels.
    Pages().Open_Settings();
    Pages().Close_Settings();
    EXPECT_EQ(ShownPage(), "MenuPage");
    EXPECT_FALSE(Shown("MenuEnvironment")) << "Close_Settings does not touch the backdrop";
}

// What a watched or skipped video pays is the host bridge's to test; here the page asks and waits.
TEST_F(MenuPages, TheVideoPanelHidesAtTheRequestAndNothingIsPaidBeforeTheHostAnswers) {
    Pages().GiftClick();
    EXPECT_TRUE(Shown("VideoPanel"));
    Pages().WatchClick();
    EXPECT_FALSE(Shown("VideoPanel")) << "hidden as soon as the video is asked for";
    // Calling back() on an empty log is undefined, so the test must stop here if no command was
    // sent.
    ASSERT_FALSE(game.HostLog().empty());
    EXPECT_EQ(game.HostLog().back().command, "TestADShowVideo");
    EXPECT_EQ(game.HostLog().back().parameter, "buy");
    const int before = StaticVariables::totalScore;
    // No answer is sent from the host during these frames, so a payment made on the request alone
    // would change the total.
    game.Frames(10);
    EXPECT_EQ(StaticVariables::totalScore, before);
}

// Two presses make a full round, from 1 to 0 and back to 1, with the icon checked after each so
// that picture and volume cannot drift apart.
TEST_F(MenuPages, TheSettingsSoundButtonTogglesTheMasterVolumeAndItsIcon) {
    Pages().Open_Settings();
    game.Frames(2);
    SettingsZor& settings = *SettingsZor::_instance;
    EXPECT_EQ(sk::AudioListener::Volume(), 1.0f) << "starting switches sound on";
    EXPECT_EQ(Pages().pageType, Page::settings);
    settings.CheckSound();
    EXPECT_EQ(sk::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(settings.soundBtn->sprite, settings.soundOff);
    settings.CheckSound();
    EXPECT_EQ(sk::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(settings.soundBtn->sprite, settings.soundOn);
}

TEST_F(MenuPages, TheLanguageSwitchChangesTheShownTextsAtOnceAndIsSaved) {
    Pages().Open_Settings();
    game.Frames(2);
    auto* title = game.Find("SettingsPageTitle")->GetComponent<sk::ui::Text>();
    EXPECT_EQ(title->text, Texts::Get("settings.title"));
    // Copied before the switch, because the label's own text is overwritten. The second switch
    // must bring back exactly this string.
    const std::string chinese = title->text;
    SettingsZor::_instance->SwitchLanguage();
    game.Frames(1);
    EXPECT_EQ(Texts::Current(), Texts::Language::English);
    EXPECT_EQ(title->text, "Settings");
    EXPECT_EQ(game.Store().GetString(keys::Language), "en");
    SettingsZor::_instance->SwitchLanguage();
    game.Frames(1);
    EXPECT_EQ(title->text, chinese);
    EXPECT_EQ(game.Store().GetString(keys::Language), "zh");
}

TEST_F(MenuPages, TheStoresCoinLabelShowsTheBalanceEachTimeItIsShown) {
    Pages().Open_Store();
    // The pointer stays good across closing and reopening, since the page is hidden and shown
    // again, not rebuilt.
    auto* coins = game.Find("StoreCoins")->GetComponent<sk::ui::Text>();
    EXPECT_EQ(coins->text, std::to_string(StaticVariables::totalScore));
    Pages().Close_Store();
    game.Store().SetInt(keys::TotalScore, 4321);
    game.Frames(1);  // the progress loader takes the stored balance
    Pages().Open_Store();
    EXPECT_EQ(coins->text, "4321");
    game.Frames(1);
    ASSERT_TRUE(Store::_instance) << "registered before its first frame";
    // Adding 99 to the balance would give 4420; the label staying at 4321 shows that this call
    // does not change it.
    Store::_instance->AddDumyCoins(99);
    EXPECT_EQ(coins->text, "4321");
}

// The settings overlay's groups, on a fixture of two one-button groups.
class Overlay : public ::testing::Test {
protected:
    Overlay() {
        sk::Engine::BuildScope scope;  // fields first, then the creation hooks, as in a scene
        auto* object = sk::GameObject::Create("Overlay");
        menu = Group("MenuGroup");
        settings = Group("SettingsGroup");
        overlay = object->AddComponent<MenuManager>();
        // The groups are assigned while the build scope is still open. Its end, at the close of
        // the constructor, lets the creation hooks run with both fields already set.
        overlay->_menuPage = menu;
        overlay->_settingsPage = settings;
    }
    // Builds a group with one button that slides along x. The button is attached before
    // ButtonAnims is added, so the child is in place when the group's hooks run.
    ButtonAnims* Group(const std::string& name) {
        sk::GameObject* group = sk::ui::CreateObject(name);
        sk::GameObject* button = sk::ui::CreateObject(name + "Button", &group->GetTransform());
        button->AddComponent<MoveUIBase>()->xDir = true;
        return group->AddComponent<ButtonAnims>();
    }
    // Reads the sideways place of the group's one button, which tells whether the group is in view
    // or has slid away.
    float X(ButtonAnims* group) { return group->GetTransform().GetChild(0)->LocalPosition().x; }
    TestGame game;
    ButtonAnims* menu = nullptr;
    ButtonAnims* settings = nullptr;
    MenuManager* overlay = nullptr;
};

TEST_F(Overlay, SettingsAndBackSwapTheGroupsOnlyFromTheRightState) {
    game.Seconds(2.5f);  // the menu's buttons have come in
    const float menuHome = X(menu);
    // Pressed in the main state, where there is nothing to go back from. The wait that follows is
    // long enough for a wrongly started slide to show in the position.
    overlay->BackButtonClick();
    game.Seconds(1.5f);
    EXPECT_EQ(MenuManager::_pageState, MenuManager::States::main);
    EXPECT_FLOAT_EQ(X(menu), menuHome) << "back in the main state does nothing at all";

    overlay->OnSettingsClick();
    // Checked before any frame runs: the state changes in the click itself, while the buttons take
    // their time to move.
    EXPECT_EQ(MenuManager::_pageState, MenuManager::States::settings);
    game.Seconds(1.5f);
    EXPECT_NE(X(menu), menuHome) << "the menu's buttons left";
    const float settingsIn = X(settings);
    // A repeated click must not start the entrance again, so the button is expected exactly where
    // the first click left it.
    overlay->OnSettingsClick();
    game.Seconds(1.5f);
    EXPECT_FLOAT_EQ(X(settings), settingsIn) << "a second settings click does nothing";
    overlay->BackButtonClick();
    game.Seconds(1.5f);
    EXPECT_EQ(MenuManager::_pageState, MenuManager::States::main);
    EXPECT_FLOAT_EQ(X(menu), menuHome);
    EXPECT_TRUE(game.Store().HasKey(keys::PlayingForFirstTime));
}

TEST_F(Overlay, TheBenchToolPlaysItsGroupFromTheKeyboard) {
    auto* tool = sk::GameObject::Create("Bench")->AddComponent<Trst>();
    tool->_exitPage = settings;
    game.Frames(2);
    // Before a key is pressed the group rests out of view, and this is the position that the first
    // slide must leave.
    const float away = X(settings);
    // The key is held for one frame and then released, so it counts as a single press. D brings
    // the group in.
    game.Input().KeyDown(sk::Key::D);
    game.Frames(1);
    game.Input().KeyUp(sk::Key::D);
    game.Seconds(1.5f);
    const float home = X(settings);
    EXPECT_NE(home, away);
    // F sends the group out again. The check asks just that it left its home position, not that it
    // reached the starting one.
    game.Input().KeyDown(sk::Key::F);
    game.Frames(1);
    game.Input().KeyUp(sk::Key::F);
    game.Seconds(1.5f);
    EXPECT_NE(X(settings), home);
}

}  // namespace
