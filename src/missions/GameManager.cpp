#include "missions/GameManager.h"

sk::Ref<GameManager> GameManager::_manager;
GameState GameManager::_gameState = GameState::gameCompleted;
FlightState GameManager::_flightState = FlightState::flying;

void GameManager::OnEnable() {
    if (!_manager) _manager = this;
}

void GameManager::OnDisable() {
    if (_manager.Get() == this) _manager = nullptr;
}
