// The controller of one run in the flying scene, and the registry through which the plane, the HUD, the
// tutorial and the level scripts find each other. The flight model reads and writes the values below.
#pragma once
#include <memory>
#include <vector>

#include "flight/Flight.h"
#include "missions/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Level1;
class Level2;
class Level3;
class Level4;
class Level5;
class LevelsManager;
class TutorialManager;
namespace sk {
class Material;
}

class GameManager : public sk::Component {
public:
    // The shared values, fresh in every engine (the reset list assigns a new `statics`).
    struct Statics {
        sk::Ref<GameManager> _manager;
        GameState _gameState = GameState::gameCompleted;
        FlightState _flightState = FlightState::flying;
        int startCollected = 0;
    };
    static Statics statics;
    static inline sk::Ref<GameManager>& _manager = statics._manager;
    static inline GameState& _gameState = statics._gameState;
    static inline FlightState& _flightState = statics._flightState;
    static inline int& startCollected = statics.startCollected;

    // Used when the scene is opened without the menu (1-based plane, level number).
    int flightNumber = 1;
    int levelNumber = 1;
    // Registered by the plane itself when it is enabled.
    Flight* _currentFlight = nullptr;
    sk::Ref<sk::GameObject> _currentFlightGameObject;
    // Written by the flight model.
    float distancefromEarth = 0.0f;
    float flightSpeed = 0.0f;
    // Scene data: one holder and one template per plane index, one start position per level index.
    std::vector<sk::Ref<sk::GameObject>> flights;
    std::vector<sk::Template> flightsPrefab;
    std::vector<sk::Ref<sk::GameObject>> flightPositions;
    sk::Ref<sk::GameObject> landingGearTrigger;
    sk::Template blastParticle;
    sk::Template smokeParticle;
    sk::Ref<sk::GameObject> finishCamera;
    sk::Ref<sk::GameObject> flightParent;
    sk::Template ringCollectParticle, starCollectParticle, waterEffect, boostCollectParticle;
    bool startInAir = false;
    // The level script of this run; each registers itself when it starts.
    Level1* _level1 = nullptr;
    Level2* _level2 = nullptr;
    Level3* _level3 = nullptr;
    Level4* _level4 = nullptr;
    Level5* _level5 = nullptr;
    LevelsManager* _levelsManager = nullptr;
    int levelScore = 0;
    TutorialManager* _tutoManager = nullptr;
    sk::Ref<sk::GameObject> trailRendereObjs;
    sk::Template boxesPrefab;
    sk::Ref<sk::GameObject> levelInfoOnStart;
    sk::Ref<sk::GameObject> starParticlePos, ringParticlePos, boostParticelPos;
    int targetDrops = 0;
    int starsScore = 0;
    int gameCompletingTime = 0;
    float runningGameTime = 0.0f;
    // Index 0 snow, 1 desert, 2 forest.
    std::vector<std::shared_ptr<sk::Material>> skyboxMaterial;

    void OnLevelWIn();
    void OnLevelFail();
    void OnLevelPause();
    void OnLevelFailClose();
    void InfoOk();
    void NextTutorial();
    void Drop();
    void FireDrop();
    void RescueDrop();
    void SetBox();
    void OpenUpgrade();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    const sk::MethodTable& Methods() const override;

    // The delayed steps of a run, called by name.
    void AfterStart();
    void WinSound();
    void AfterWin();
    void AfterFail();

private:
    void SetFlight();
    void Fail();
    sk::Routine SetBoxes();

    int selectedFlight = 0;
    int selectedLevel = 0;
    float currentGameTime = 0.0f;
    // One win sequence per run: a second call (a second drop, a second contact in the same step) would
    // pay the reward and unlock a level again.
    bool winSequenceStarted = false;
};
inline GameManager::Statics GameManager::statics;
