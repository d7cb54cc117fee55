#include "missions/GameManager.h"

#include "host/ClientIdeSystem.h"
#include "platform/core/GameObject.h"

void GameManager::OnEnable() {
    if (!_manager) _manager = this;
}

void GameManager::OnDisable() {
    if (_manager.Get() == this) _manager = nullptr;
}

// The win as far as the level scripts need it here; the whole sequence is the session's.
void GameManager::OnLevelWIn() {
    ClientIdeSystem::Control("ADShowNative", "103", true);
    if (_gameState == GameState::gameFailed) return;
    _gameState = GameState::gameCompleted;
}

void GameManager::SetBox() {
    StartRoutine([](GameManager* self) -> sk::Routine {
        for (int i = 0; i < 5; ++i) {
            co_await sk::WaitForSeconds{0.1f};
            if (self->boxesPrefab && self->_currentFlightGameObject)
                sk::Instantiate(self->boxesPrefab, self->_currentFlightGameObject->GetTransform().Position() -
                                                       glm::vec3(0, 5, 0));
        }
    }(this));
}
