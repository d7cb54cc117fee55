/*
 * Runs the rescue mission from scene start to win through a chain of delayed calls. Start puts the
 * targets on the radar and queues two steps: After1 marks the game paused at 0.2 s, and After
 * marks it playing at 5 s, switches the flyover camera off and opens the briefing with time
 * stopped. Reaching the person wins at once, while a drop button goes through Dropped and wins 1 s
 * later; both paths end in Win.
 */
#include "missions/Level5.h"

#include "missions/GameManager.h"
#include "missions/LevelHud.h"
#include "missions/LevelRadar.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

void Level5::Start() {
    GameManager* manager = GameManager::_manager.Get();
    if (manager) manager->_level5 = this;
    if (effectsCamera) effectsCamera->SetActive(true);
    if (manager) manager->targetDrops = targetDrops;
    if (title)
        sk::Tween::MoveTo(title.Get(),
                          {{"x", 0.0f}, {"easetype", sk::Ease::spring}, {"time", 2.0f}, {"islocal", true}});
    for (const auto& child : childs) LevelRadar::Add(child.Get());
    Invoke("After", 5.0f);
    Invoke("After1", 0.2f);
}

void Level5::After1() {
    GameManager::_gameState = GameState::gamePaused;
}

void Level5::After() {
    GameManager::_gameState = GameState::gamePlaying;
    if (effectsCamera) effectsCamera->SetActive(false);
    if (effectOnPlace) {
        effectOnPlace->SetActive(true);
        LevelRadar::Add(effectOnPlace.Get());
    }
    if (GameManager* manager = GameManager::_manager.Get(); manager && manager->levelInfoOnStart)
        manager->levelInfoOnStart->SetActive(true);
    // The state is already gamePlaying here, so the zero time scale alone holds the world during
    // the briefing.
    sk::Time::SetTimeScale(0.0f);
}

void Level5::Win() {
    // A drop made just before a fail still has After2 pending; the state check keeps that late
    // call from winning a failed run.
    if (winStarted || GameManager::_gameState == GameState::gameFailed) return;
    winStarted = true;
    if (GameManager* manager = GameManager::_manager.Get()) manager->OnLevelWIn();
}

void Level5::FlightReached() {
    Win();
}

void Level5::FireRescue() {
    LevelHud::Show(LevelHud::Button::FireDrop, true);
}

void Level5::RescueDrop() {
    LevelHud::Show(LevelHud::Button::RescueDrop, true);
}

void Level5::Dropped(int button) {
    // Only the pressed button is hidden; the other stays as it was.
    LevelHud::Show(button == 0 ? LevelHud::Button::FireDrop : LevelHud::Button::RescueDrop, false);
    if (GameManager* manager = GameManager::_manager.Get()) manager->SetBox();
    if (effectOnPlace) effectOnPlace->SetActive(false);
    Invoke("After2", 1.0f);
}

void Level5::FireDropClicked() {
    Dropped(0);
}

void Level5::RescueDropClicked() {
    Dropped(1);
}

void Level5::After2() {
    Win();
}

// The names given to Invoke must match entries in this table, so rename both together.
const sk::MethodTable& Level5::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("After", &Level5::After)
                                  .Add("After1", &Level5::After1)
                                  .Add("After2", &Level5::After2)
                                  .Add("FlightReached", &Level5::FlightReached)
                                  .Add("FireRescue", &Level5::FireRescue)
                                  .Add("RescueDrop", &Level5::RescueDrop)
                                  .Add("FireDropClicked", &Level5::FireDropClicked)
                                  .Add("RescueDropClicked", &Level5::RescueDropClicked);
    return table;
}
