#include "missions/GameManager.h"

void GameManager::OnEnable() {
    if (!_manager) _manager = this;
}

void GameManager::OnDisable() {
    if (_manager.Get() == this) _manager = nullptr;
}
