// The controller of one run in the flying scene, and the registry through which the plane, the HUD and
// the level scripts find each other. The flight model reads and writes the values below.
#pragma once
#include "flight/Flight.h"
#include "missions/GameState.h"
#include "platform/core/Component.h"

class GameManager : public sk::Component {
public:
    // The shared values, fresh in every engine (the reset list assigns a new `statics`).
    struct Statics {
        sk::Ref<GameManager> _manager;
        GameState _gameState = GameState::gameCompleted;
        FlightState _flightState = FlightState::flying;
    };
    static Statics statics;
    static inline sk::Ref<GameManager>& _manager = statics._manager;
    static inline GameState& _gameState = statics._gameState;
    static inline FlightState& _flightState = statics._flightState;

    // Registered by the plane itself when it is enabled.
    Flight* _currentFlight = nullptr;
    sk::Ref<sk::GameObject> _currentFlightGameObject;
    sk::Ref<sk::GameObject> trailRendereObjs;
    // Written by the flight model.
    bool startInAir = false;
    float distancefromEarth = 0.0f;
    float flightSpeed = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};
inline GameManager::Statics GameManager::statics;
