/*
 * Registers the level with the manager, puts the landing zone on the radar and turns a low enough
 * pass through that zone into a win. Where landing is taught, a delayed call starts the lesson.
 */
#include "missions/Level2.h"

#include "missions/GameManager.h"
#include "missions/LevelHud.h"
#include "missions/LevelRadar.h"
#include "platform/physics/Collider.h"

void Level2::Start() {
    for (const auto& child : _childObjects) LevelRadar::Add(child.Get());
    LevelRadar::Add(targetPoint.Get());
    if (GameManager* manager = GameManager::_manager.Get()) manager->_level2 = this;
    LevelHud::PopUp("level.land", true);
    if (level2) Invoke("After", 3.0f);
}

void Level2::CheckWin(sk::GameObject* _obj) {
    GameManager* manager = GameManager::_manager.Get();
    // A plane still too high leaves the zone active, so a later physics step can win: 12 is
    // ignored, 9.9 counts.
    if (!manager || manager->distancefromEarth >= 10.0f || GameManager::_gameState == GameState::gameFailed)
        return;
    GameManager::_gameState = GameState::gameCompleted;
    manager->OnLevelWIn();
    // One landing wins once: the zone reports nothing more.
    if (_obj)
        for (sk::Collider* volume : _obj->GetComponents<sk::Collider>()) volume->SetEnabled(false);
}

void Level2::After() {
    // The lesson lives on the session's object beside the GameManager.
    GameManager* manager = GameManager::_manager.Get();
    // Sent by name to the manager's object, and only when a tutorial is registered there.
    if (manager && manager->_tutoManager) manager->GetGameObject()->SendMessage("TutoForSecondLevel");
}

const sk::MethodTable& Level2::Methods() const {
    static const auto table = sk::MethodTable().Add("After", &Level2::After);
    return table;
}
