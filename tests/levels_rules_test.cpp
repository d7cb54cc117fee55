// The level scripts and the trigger routing in the game's own engine: the ring chain, the star count
// (every mission star exactly once, also two in quick succession), the landing test, the supply drops
// and the rescue's single win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/SoundsManager.h"
#include "hud/RadarDisplay.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "missions/Level1.h"
#include "missions/Level2.h"
#include "missions/Level3.h"
#include "missions/Level4.h"
#include "missions/Level5.h"
#include "missions/TriggerScript.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "platform/physics/BoxCollider.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"
#include "ui/Texts.h"

namespace {

// The test ground's session (its GameManager and sound player) with a radar, a banner and drop buttons,
// and a stand-in for the plane's trigger handler that touches objects as the physics would.
class LevelRules : public ::testing::Test {
protected:
    // Each button starts inactive, so a later active one can only have been switched on by the
    // code under test. The frame at the end runs before the manager is read from its static
    // reference, and the tests rely on that pointer from then on.
    LevelRules() : game("TestGround") {
        radar = sk::GameObject::Create("Radar")->AddComponent<RadarDisplay>();
        sk::GameObject* hud = sk::GameObject::Create("Hud");
        ui = hud->AddComponent<UIManager>();
        ui->popUpGuiText = sk::ui::CreateObject("PopUp")->AddComponent<sk::ui::Text>();
        for (auto* button : {&ui->dropButton, &ui->fireDrop, &ui->rescueDrop}) {
            *button = sk::GameObject::Create("Button");
            (*button)->SetActive(false);
        }
        handler = sk::GameObject::Create("Plane")->AddComponent<TriggerScript>();
        game.Frames(1);
        manager = GameManager::_manager.Get();
    }

    // The tag is what the trigger handler routes by, and it doubles as the object's name. The
    // returned pointer does not own the object.
    sk::GameObject* Target(const std::string& tag) {
        sk::GameObject* object = sk::GameObject::Create(tag);
        object->SetTag(tag);
        object->AddComponent<sk::BoxCollider>()->SetTrigger(true);
        return object;
    }
    // One contact of the plane with `object`; several in a row are the plane's volumes in one physics step.
    void Touch(sk::GameObject* object) { handler->OnTriggerEnter(*object->GetComponent<sk::BoxCollider>()); }
    // Stands for the contact reported again while an overlap lasts, as opposed to its first
    // moment. The landing tests need both kinds.
    void Stay(sk::GameObject* object) { handler->OnTriggerStay(*object->GetComponent<sk::BoxCollider>()); }

    // Compares object identity, not names, because several targets in a test share one name.
    bool OnRadar(const sk::GameObject* object) const {
        return std::any_of(radar->totalTargets.begin(), radar->totalTargets.end(),
                           [&](const auto& t) { return t.Get() == object; });
    }
    std::string PopUp() const { return ui->popUpGuiText->text; }
    // Counts the command sent to the host rather than looking at the game state. A second win
    // would leave the state at completed and go unnoticed, but it would add another log entry.
    int Wins() const {
        return static_cast<int>(std::count(game.HostLog().begin(), game.HostLog().end(),
                                           sk::HostCommand{"TestADShowNative", "103"}));
    }
    // Covers the whole log since the session began, so a test that wants the sounds of one action
    // must take a count before it and compare.
    int Plays(const sk::AudioClipPtr& clip) const {
        return static_cast<int>(
            std::count_if(game.AudioLog().begin(), game.AudioLog().end(),
                          [&](const auto& e) { return e.action == "play" && e.clip == clip->Name(); }));
    }

    test::TestGame game;
    RadarDisplay* radar = nullptr;
    UIManager* ui = nullptr;
    TriggerScript* handler = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(LevelRules, RingChainShowsOneRingAtATimeAndTheFinishWins) {
    sk::GameObject* level = sk::GameObject::Create("Level1");
    // The level stays inactive until its list is complete, so that the script starts up with all
    // four entries in place. Several tests below build their level in the same order.
    level->SetActive(false);
    std::vector<sk::GameObject*> chain{Target("Circle"), Target("Circle"), Target("Circle"),
                                       Target("Finish")};
    chain[0]->SetName("far");  // any name in the scene is replaced by the ring's place
    auto* script = level->AddComponent<Level1>();
    for (sk::GameObject* entry : chain) script->triggers.push_back(entry);
    level->SetActive(true);
    game.Frames(1);

    EXPECT_EQ(manager->_level1, script);
    EXPECT_EQ(PopUp(), Texts::Get("level.flyThroughRings"));
    // After start-up the entries are named "0" to "3" by position, and only entry 0 is active and
    // on the radar.
    for (std::size_t k = 0; k < chain.size(); ++k) {
        EXPECT_EQ(chain[k]->Name(), std::to_string(k));
        EXPECT_EQ(chain[k]->ActiveSelf(), k == 0) << k;
        EXPECT_EQ(OnRadar(chain[k]), k == 0) << k;
    }
    // Taken before the first ring so that the check below measures one increase, even though the
    // ring is touched twice.
    const int ringSounds = Plays(SoundsManager::_soundManager->ringPassSound);
    Touch(chain[0]);
    Touch(chain[0]);  // a second volume of the plane in the same step
    game.Frames(1);
    EXPECT_FALSE(OnRadar(chain[0]));
    EXPECT_TRUE(chain[1]->ActiveSelf());
    EXPECT_TRUE(OnRadar(chain[1]));
    EXPECT_FALSE(chain[2]->ActiveSelf());
    EXPECT_EQ(Plays(SoundsManager::_soundManager->ringPassSound), ringSounds + 1);

    Touch(chain[1]);
    // Passing the last ring is not yet a win; only the entry tagged Finish ends the level.
    Touch(chain[2]);
    EXPECT_EQ(Wins(), 0);
    Touch(chain[3]);
    Touch(chain[3]);
    game.Frames(1);
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
    EXPECT_EQ(Wins(), 1) << "the finish wins once, however many volumes touch it";
}

TEST_F(LevelRules, EveryMissionStarCountsExactlyOnce) {
    sk::GameObject* level = sk::GameObject::Create("Level4");
    level->SetActive(false);
    auto* script = level->AddComponent<Level4>();
    std::vector<sk::GameObject*> stars;
    for (int k = 0; k < 5; ++k) stars.push_back(Target("LevelStar"));
    sk::GameObject* ring = Target("RocksRing");
    for (sk::GameObject* s : stars) script->_stars.push_back(s);
    script->_stars.push_back(ring);  // the set's extra entry
    level->SetActive(true);
    game.Frames(1);
    for (sk::GameObject* s : stars) EXPECT_TRUE(OnRadar(s));
    // Just past the 2 s after which the banner changes to the number of stars needed.
    game.Seconds(2.1f);
    EXPECT_EQ(PopUp(), Texts::Get("level.starsNeeded") + "5");

    // The closing ring refuses while stars are left, and says how many after 2 s.
    Touch(ring);
    EXPECT_EQ(PopUp(), Texts::Get("level.collectAllStars"));
    game.Seconds(2.1f);
    EXPECT_EQ(PopUp(), Texts::Get("level.starsNeeded") + "5");

    // Two stars within a tenth of a second both count; one star touched by three volumes counts once.
    Touch(stars[0]);
    // Six frames are a tenth of a second, short enough for a time-based lock against double
    // counting to swallow the second star.
    game.Frames(6);
    Touch(stars[1]);
    Touch(stars[1]);
    Touch(stars[1]);
    game.Frames(1);
    // The script's count includes the closing ring: six entries less two stars leave 4, while the
    // banner names only the 3 stars still to collect.
    EXPECT_EQ(script->StarsCount(), 4);
    EXPECT_EQ(PopUp(), Texts::Get("level.starsNeeded") + "3");
    // With the last three stars gone only the ring is left in the list, and the banner changes at
    // once, without a frame in between.
    for (int k = 2; k < 5; ++k) Touch(stars[k]);
    EXPECT_EQ(PopUp(), Texts::Get("level.throughRing"));
    EXPECT_EQ(Wins(), 0);
    Touch(ring);
    Touch(ring);
    EXPECT_EQ(Wins(), 1);
    // The ring's collider is switched off by the win, so the physics has nothing further to report
    // for it.
    EXPECT_FALSE(ring->GetComponent<sk::BoxCollider>()->Enabled());
}

TEST_F(LevelRules, LandingCountsBelowTenUnitsInTheZone) {
    sk::GameObject* level = sk::GameObject::Create("Level2");
    level->SetActive(false);
    auto* script = level->AddComponent<Level2>();
    sk::GameObject* zone = Target("LandIt");
    script->targetPoint = zone;
    level->SetActive(true);
    game.Frames(1);
    EXPECT_TRUE(OnRadar(zone));
    EXPECT_EQ(PopUp(), Texts::Get("level.land"));

    // At 15 units both the first contact and the continued one are refused, and the game goes on.
    manager->distancefromEarth = 15.0f;
    Touch(zone);
    Stay(zone);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePlaying);
    manager->distancefromEarth = 9.0f;
    // No new entry is needed: the height is looked at again on each continued contact, so a plane
    // that enters the zone high and then descends to 9 still lands.
    Stay(zone);
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
    EXPECT_EQ(Wins(), 1);
    EXPECT_FALSE(zone->GetComponent<sk::BoxCollider>()->Enabled());
}

TEST_F(LevelRules, LandingAfterAFailDoesNothing) {
    sk::GameObject* level = sk::GameObject::Create("Level2");
    auto* script = level->AddComponent<Level2>();
    sk::GameObject* zone = Target("LandIt");
    script->targetPoint = zone;
    game.Frames(1);
    // Set before the contact at 2 units, a height that would otherwise count as a landing, so the
    // failed state alone must hold the win back.
    GameManager::_gameState = GameState::gameFailed;
    manager->distancefromEarth = 2.0f;
    Stay(zone);
    EXPECT_EQ(GameManager::_gameState, GameState::gameFailed);
    EXPECT_EQ(Wins(), 0);
}

TEST_F(LevelRules, EachDropUsesUpTheZoneTouchedLast) {
    sk::GameObject* level = sk::GameObject::Create("Level3");
    level->SetActive(false);
    auto* script = level->AddComponent<Level3>();
    std::vector<sk::GameObject*> zones;
    for (int k = 0; k < 3; ++k) {
        zones.push_back(Target("Target"));
        // As children of the inactive level the zones are inactive in the hierarchy too, until the
        // level is switched on.
        zones.back()->GetTransform().SetParent(&level->GetTransform(), false);
        script->childObjects.push_back(zones.back());
    }
    level->SetActive(true);
    game.Frames(1);
    for (sk::GameObject* z : zones) EXPECT_TRUE(OnRadar(z));
    EXPECT_EQ(PopUp(), Texts::Get("level.followRadar"));

    Touch(zones[0]);
    EXPECT_TRUE(ui->dropButton->ActiveSelf());
    // Just short of the 3 s for which a touch shows the button.
    game.Seconds(2.9f);
    EXPECT_TRUE(ui->dropButton->ActiveSelf());
    manager->Drop();
    manager->Drop();  // a second press with the zone used up drops on nothing
    EXPECT_FALSE(ui->dropButton->ActiveSelf());
    EXPECT_FALSE(OnRadar(zones[0]));
    // Two presses after one touch use up one zone, so two of the three remain and not one.
    EXPECT_EQ(script->ZonesLeft(), 2);

    // A later touch keeps the button its full 3 s, whatever an earlier touch's timer says.
    Touch(zones[1]);
    // Counting from the first touch, the second comes at 2 s and the check at 4 s, when the first
    // touch's timer would have ended at 3 s. The last check, at 5.2 s, lies past the second
    // touch's end at 5 s.
    game.Seconds(2.0f);
    Touch(zones[1]);
    game.Seconds(2.0f);
    EXPECT_TRUE(ui->dropButton->ActiveSelf());
    game.Seconds(1.2f);
    EXPECT_FALSE(ui->dropButton->ActiveSelf());

    // The button timing out did not use up this zone, since nothing was dropped, so touching it
    // again still offers a drop.
    Touch(zones[1]);
    manager->Drop();
    Touch(zones[2]);
    EXPECT_EQ(Wins(), 0);
    // This drop takes the last zone, and the win follows directly from it, with no frame run in
    // between.
    manager->Drop();
    EXPECT_EQ(script->ZonesLeft(), 0);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(LevelRules, ASecondRescueDropDoesNotWinAgain) {
    sk::GameObject* level = sk::GameObject::Create("Level5");
    level->SetActive(false);
    auto* script = level->AddComponent<Level5>();
    // The flyover camera and the marker begin inactive, so finding them active later proves that
    // the script switched them on.
    script->effectsCamera = sk::GameObject::Create("Flyover");
    script->effectsCamera->SetActive(false);
    script->effectOnPlace = sk::GameObject::Create("Marker");
    script->effectOnPlace->SetActive(false);
    sk::GameObject* dropZone = Target("RescueDrop");
    sk::GameObject* fireZone = Target("FireRescue");
    level->SetActive(true);
    game.Frames(1);
    EXPECT_TRUE(script->effectsCamera->ActiveSelf());
    // The flyover is sampled twice: 1 s in the game is paused, and about 5.2 s in it is playing
    // again with the camera off and the marker on the radar. Time still stands at that point,
    // until the briefing is confirmed.
    game.Seconds(1.0f);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePaused);
    game.Seconds(4.2f);
    EXPECT_EQ(GameManager::_gameState, GameState::gamePlaying);
    EXPECT_FALSE(script->effectsCamera->ActiveSelf());
    EXPECT_TRUE(OnRadar(script->effectOnPlace.Get()));
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
    sk::Time::SetTimeScale(1.0f);  // the briefing's OK

    Touch(dropZone);
    EXPECT_TRUE(ui->rescueDrop->ActiveSelf());
    manager->RescueDrop();
    EXPECT_FALSE(ui->rescueDrop->ActiveSelf());
    EXPECT_FALSE(script->effectOnPlace->ActiveSelf());
    game.Seconds(0.5f);
    Touch(fireZone);
    EXPECT_TRUE(ui->fireDrop->ActiveSelf());
    manager->FireDrop();
    // The drop zone is touched again after the fire drop, and the 2 s that follow leave time for
    // any second win sequence to reach the log.
    Touch(dropZone);
    manager->RescueDrop();
    game.Seconds(2.0f);
    EXPECT_EQ(Wins(), 1) << "one rescue, one win sequence, one reward";
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
}

TEST_F(LevelRules, BonusStarsAndBoostsArePaidOnce) {
    sk::GameObject* star = Target("Star");
    sk::GameObject* boost = Target("Booster");
    // No level script runs here to register these two, so the test puts them on the radar itself
    // to see them removed.
    radar->totalTargets.push_back(star);
    radar->totalTargets.push_back(boost);
    Touch(star);
    Touch(star);
    Touch(boost);
    // The total after one star and one boost. The star's second touch must add nothing to the
    // score, to the session's count or to the stored count.
    EXPECT_EQ(manager->starsScore, 200);
    EXPECT_EQ(StaticVariables::totalcollectedStarsIngame, 1);
    EXPECT_EQ(game.Store().GetInt("TotalstarsCollectedInGame"), 1);
    EXPECT_EQ(StaticVariables::extraForce, 2.0f);
    EXPECT_FALSE(OnRadar(star));
    EXPECT_FALSE(OnRadar(boost));
}

// The real plane of the test ground, standing on the runway, with its own trigger handler and volumes: what
// the physics reports when a pick-up overlaps several of its volumes at once.
TEST_F(LevelRules, ThePlanesOwnVolumesCountTwoStarsInOneStepOnceEach) {
    // Unlike the other tests, this one uses the session's own plane and lets the physics report
    // the contacts, instead of calling the fixture's handler.
    sk::GameObject* plane = manager->_currentFlightGameObject.Get();
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(plane->GetComponent<TriggerScript>(), nullptr);
    sk::GameObject* level = sk::GameObject::Create("Level4");
    level->SetActive(false);
    auto* script = level->AddComponent<Level4>();
    std::vector<sk::GameObject*> stars;
    for (int k = 0; k < 3; ++k) {
        stars.push_back(Target("LevelStar"));
        // Big enough to take in the whole plane: every one of its volumes touches it.
        stars.back()->GetComponent<sk::BoxCollider>()->SetSize(glm::vec3(40.0f));
        // Parked far below: a box of 40 reaches only 20 units each way, so no star touches the
        // plane until it is moved there.
        stars.back()->GetTransform().SetPosition({0.0f, -500.0f, 0.0f});
        script->_stars.push_back(stars.back());
    }
    script->_stars.push_back(Target("RocksRing"));
    level->SetActive(true);
    game.Frames(1);
    // Three stars and the ring. The figures below count down from here: 4 less two stars is 2, and
    // the third star leaves the ring alone.
    ASSERT_EQ(script->StarsCount(), 4);

    stars[0]->GetTransform().SetPosition(plane->GetTransform().Position());
    stars[1]->GetTransform().SetPosition(plane->GetTransform().Position());
    // Moving a star takes effect only when the physics runs, so a few frames must pass before the
    // count is read.
    game.Frames(3);
    EXPECT_EQ(script->StarsCount(), 2) << "two stars in one step, each counted once";
    stars[2]->GetTransform().SetPosition(plane->GetTransform().Position());
    game.Frames(3);
    EXPECT_EQ(script->StarsCount(), 1);
    EXPECT_EQ(PopUp(), Texts::Get("level.throughRing"));
}

}  // namespace
