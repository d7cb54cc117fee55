/*
 * Drives the plane page through buying, choosing and browsing planes, and checks its widgets, the
 * store, the sounds and the scene that follows. PlanePage fills the store first and then loads the
 * scene, so each test picks its own coins and owned planes. SetFlight takes a plane number counted
 * from 1, while currentFlightIndex, flights and costs count from 0. SetFlight shows a plane at
 * once, whereas the next and previous buttons play a timed move that must be given simulated
 * seconds before its result is read. Choosing a plane goes on through the loading screen to the
 * level page.
 */
#include <gtest/gtest.h>

#include "frontend/FlightSelection.h"
#include "frontend/Loading.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/Scenes.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"

namespace {

// The plane scene opened on saved data; `coins` and `owned` are written before the page starts.
struct PlanePage {
    test::TestGame game;
    explicit PlanePage(int coins = keys::FirstRunCoins, const std::string& owned = keys::FirstRunFlights) {
        game.Store().SetInt(keys::TotalScore, coins);
        game.Store().SetString(keys::UnlockedFlights, owned);
        game.Store().SetInt(keys::UnlockedLevels, 1);
        game.Load(scenes::FlightSelection);
        game.Frames(2);
    }
    FlightSelection& Page() { return *FlightSelection::_instance; }
    // A missing object counts as inactive, and so does one under a hidden parent. A false result
    // therefore does not prove that the name exists.
    bool Active(const std::string& name) {
        sk::GameObject* o = game.Find(name);
        return o && o->ActiveInHierarchy();
    }
    std::string Text(const std::string& name) { return game.Find(name)->GetComponent<sk::ui::Text>()->text; }
    // Presses a point on the screen, not the object itself, so whatever active widget lies there
    // gets the click. The object must exist, as its components are used unchecked.
    void Click(const std::string& name) {
        const sk::Rect r = game.Find(name)->GetComponent<sk::ui::RectTransform>()->ScreenRect();
        game.Input().PointerDown(r.Center());
        game.Frames(1);
        game.Input().PointerUp();
        game.Frames(2);
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : game.AudioLog()) n += e.action == "play" && e.clip == clip;
        return n;
    }
    // Both the command and its parameter must match, so the same command sent with another id is
    // not counted.
    int HostCommands(const std::string& name, const std::string& parameter) {
        int n = 0;
        for (const auto& c : game.HostLog()) n += c.command == name && c.parameter == parameter;
        return n;
    }
};

TEST(PlanePage, FirstRunShowsTheFreePlaneReadyToFly) {
    test::TestGame game(scenes::FlightSelection);
    game.Frames(2);
    ASSERT_TRUE(FlightSelection::_instance);
    auto& page = *FlightSelection::_instance;
    EXPECT_EQ(page.currentFlightIndex, 0);
    EXPECT_TRUE(page.flights[0]->ActiveSelf());
    for (size_t i = 1; i < page.flights.size(); ++i) EXPECT_FALSE(page.flights[i]->ActiveSelf()) << i;
    EXPECT_EQ(page.flights.size(), 10u);
    EXPECT_TRUE(page.playButton->ActiveSelf());
    EXPECT_EQ(page.playButton->Name(), "Play");
    EXPECT_FALSE(page.buyButton->ActiveSelf());
    EXPECT_EQ(game.Find("FlightCost")->GetComponent<sk::ui::Text>()->text, "")
        << "a free plane shows no price";
    EXPECT_EQ(game.Find("PlaneCoins")->GetComponent<sk::ui::Text>()->text, "1000");
}

struct Purchase {
    int coins;
    float price;
    bool bought;
    int coinsAfter;
};

class Buying : public ::testing::TestWithParam<Purchase> {};

// Plane number 2 has index 1 in costs. The price is replaced before SetFlight so that the page
// shows the plane with the test's price in place.
TEST_P(Buying, SpendsTheCutPriceOnlyWhenTheCoinsCoverIt) {
    const Purchase p = GetParam();
    PlanePage rig(p.coins);
    FlightSelection& page = rig.Page();
    page.costs[1] = p.price;
    page.SetFlight(2);
    EXPECT_TRUE(rig.Active("BuyButton"));
    rig.Click("BuyButton");
    EXPECT_EQ(rig.game.Store().GetInt(keys::TotalScore), p.coinsAfter);
    EXPECT_EQ(StaticVariables::totalScore, p.coinsAfter);
    // The notice and the buy button appear together on a refusal, while the play button takes
    // their place after a purchase.
    EXPECT_EQ(rig.Active("Notenough"), !p.bought);
    EXPECT_EQ(rig.Active("Play"), p.bought);
    EXPECT_EQ(rig.Active("BuyButton"), !p.bought);
    // Holds one digit per plane, each followed by an underscore. Buying plane 2 turns the second
    // digit to 1 and leaves the rest.
    EXPECT_EQ(rig.game.Store().GetString(keys::UnlockedFlights),
              p.bought ? "1_1_0_0_0_0_0_0_0_0_" : keys::FirstRunFlights);
    EXPECT_EQ(rig.Plays("purchaseSuccessSound"), p.bought ? 1 : 0);
    EXPECT_EQ(page.currentFlightIndex, 1);
    // A refused purchase leaves the notice open, so its OK button is there to be pressed.
    if (!p.bought) {
        rig.Click("NotenoughOK");
        EXPECT_FALSE(rig.Active("Notenough"));
    }
}

// The pairs sit on both sides of the limit. The coins must cover the full price, but the sum taken
// is cut to whole coins: 1501 covers 1500.7 and pays 1500, leaving 1, while 1500 falls short of
// 1500.7 and stays untouched.
INSTANTIATE_TEST_SUITE_P(Prices, Buying,
                         ::testing::Values(Purchase{2000, 2000.0f, true, 0},
                                           Purchase{1999, 2000.0f, false, 1999},
                                           Purchase{1501, 1500.7f, true, 1},
                                           Purchase{1500, 1500.7f, false, 1500}));

TEST(PlanePage, APlaneNotOwnedCannotBeChosenToFly) {
    PlanePage rig(100);
    rig.Page().SetFlight(3);
    EXPECT_FALSE(rig.Active("Play"));
    EXPECT_EQ(rig.Text("FlightCost"), "4000");
    // With 100 coins against a price of 4000 the click buys nothing. Had a select button been
    // active at that spot, index 2 would have been chosen and saved.
    rig.Click("BuyButton");  // where the select button would be
    EXPECT_EQ(StaticVariables::selectedFlight, 0);
    EXPECT_EQ(rig.game.Store().GetInt(keys::LastSelectedFlight), 0);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::FlightSelection);
}

TEST(PlanePage, SelectingAnOwnedPlaneIsKeptForTheNextRun) {
    // The digits mark planes 1 and 3 as owned. Zero coins show that choosing an owned plane needs
    // no payment.
    PlanePage rig(0, "1_0_1_0_0_0_0_0_0_0_");
    rig.Click("Board3");
    EXPECT_EQ(rig.Page().currentFlightIndex, 2);
    rig.Click("Play");
    EXPECT_EQ(StaticVariables::selectedFlight, 2);
    EXPECT_EQ(rig.game.Store().GetInt(keys::LastSelectedFlight), 2);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::Loading);
    EXPECT_EQ(Loading::levelname.value_or(""), scenes::LevelSelction);
    rig.game.Seconds(2.0f);  // the loading bar's 1.5 s, then the level page
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::LevelSelction);

    // The store survives the restart but the old page does not, so the instance is fetched again
    // below instead of being kept from before.
    rig.game.Restart(scenes::FlightSelection);
    rig.game.Frames(2);
    EXPECT_EQ(FlightSelection::_instance->currentFlightIndex, 2) << "the page opens on the plane last chosen";
    EXPECT_TRUE(rig.Active("Play"));
}

TEST(PlanePage, StepsAskForTheAdAndStopAtTheEnds) {
    PlanePage rig;
    rig.Click("PreviousButton");
    // Longer than a whole step, so a wrong wrap-around to the last plane would have happened by
    // now.
    rig.game.Seconds(1.5f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 0) << "no wrap-around";
    rig.Click("NextButton");
    // The step swaps planes partway through its move: about 0.3 s after the click index 0 still
    // shows, and about 0.6 s after it index 1 does. The later wait of a second lets the parent
    // return to z 0.
    rig.game.Seconds(0.3f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 0) << "the plane changes behind the push-away";
    rig.game.Seconds(0.3f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 1);
    EXPECT_TRUE(rig.Page().flights[1]->ActiveSelf());
    EXPECT_FALSE(rig.Page().flights[0]->ActiveSelf());
    EXPECT_EQ(rig.Text("FlightCost"), "2000");
    EXPECT_TRUE(rig.Active("BuyButton"));
    rig.game.Seconds(1.0f);
    EXPECT_NEAR(rig.Page().flightsParent->GetTransform().Position().z, 0.0f, 1e-3f) << "back in place";

    rig.Page().SetFlight(10);
    rig.Click("NextButton");
    rig.game.Seconds(1.5f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 9);
    // The three presses are previous at the first plane, next from it, and next at the last one.
    // Two of them change no plane but still send the request.
    EXPECT_EQ(rig.HostCommands("TestADShowNative", "108"), 3) << "every press asks, also at the ends";
    EXPECT_EQ(rig.Plays("buttonClickSound"), 3);
}

TEST(PlanePage, TheCameraRigFollowsThePlaneSize) {
    PlanePage rig;
    sk::Transform& camera = rig.Page().cameraParent->GetTransform();
    // Each round jumps with SetFlight and then uses a button, because the camera is checked after
    // a button's move. Number 9 is index 8, so next lands on 9; number 8 is index 7, so previous
    // lands on 6; number 6 is index 5, so previous lands on 4. The three indexes expect three
    // different camera places.
    rig.Page().SetFlight(9);
    rig.Page().NextButtonClick();
    rig.game.Seconds(1.2f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 9);
    EXPECT_NEAR(glm::distance(camera.Position(), glm::vec3(-3.5f, -6.0f, -16.0f)), 0.0f, 1e-3f);
    rig.Page().SetFlight(8);
    rig.Page().PreviousButtonClick();
    rig.game.Seconds(1.2f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 6);
    EXPECT_NEAR(glm::distance(camera.Position(), glm::vec3(-3.5f, -6.0f, -5.0f)), 0.0f, 1e-3f);
    rig.Page().SetFlight(6);
    rig.Page().PreviousButtonClick();
    rig.game.Seconds(1.2f);
    EXPECT_EQ(rig.Page().currentFlightIndex, 4);
    EXPECT_NEAR(glm::distance(camera.Position(), glm::vec3(-8.0f, -12.0f, 1.0f)), 0.0f, 1e-3f);
}

TEST(PlanePage, TheVideoRewardPaysIntoTheStoreAndTheLabelFollows) {
    PlanePage rig(300);
    // Calls the method by name. The reward goes to the store at once, 300 + 20000 = 20300, and the
    // label catches up on the next frame.
    rig.Page().CallMethod("Video_CallBack");
    EXPECT_EQ(rig.game.Store().GetInt(keys::TotalScore), 20300);
    rig.game.Frames(1);
    EXPECT_EQ(rig.Text("PlaneCoins"), "20300");
}

}  // namespace
