// A plane on the test ground, for flight-model tests: the game's own scene, physics and plane data.
#pragma once
#include <gtest/gtest.h>

#include "flight/FlightControllWithPhysics.h"
#include "missions/GameManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"

namespace test {

// Loads a scene with a chosen plane and holds pointers to the flight model and the body, so that a
// test can step the game and read the flight state. The constructor does all the setup; the other
// methods pass through to the game or to the manager's statics.
struct FlightFixture {
    TestGame game;
    FlightControllWithPhysics* plane = nullptr;
    sk::Rigidbody* body = nullptr;

    explicit FlightFixture(const std::string& scene = scenes::TestGround, int planeIndex = 0,
                           bool forMobile = false) {
        // Both selections are set before the load, so that code run by the load already sees them.
        StaticVariables::selectedFlight = planeIndex;
        StaticVariables::forMobile = forMobile;
        game.Load(scene);
        GameManager* manager = GameManager::_manager.Get();
        if (!manager || !manager->_currentFlightGameObject) {
            // A non-fatal failure, since the ASSERT macros cannot be used in a constructor;
            // `plane` and `body` stay null.
            ADD_FAILURE() << "the test ground has no plane";
            return;
        }
        plane = manager->_currentFlightGameObject->GetComponent<FlightControllWithPhysics>();
        body = manager->_currentFlightGameObject->GetComponent<sk::Rigidbody>();
    }
    GameManager& Manager() const { return *GameManager::_manager; }
    FlightState State() const { return GameManager::_flightState; }
    void Frames(int n) { game.Frames(n); }
    void Seconds(float s) { game.Seconds(s); }
    // Runs until `done` holds or `seconds` pass; true when it held.
    template <class Done>
    bool Until(Done done, float seconds) {
        // 0.5 s gives 30 tries. The condition is tested after each frame, so a limit under one
        // frame returns false untested.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            game.Frames(1);
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace test
