/*
 * Registers the first enabled screen as the shared one, and flips the landing-gear trigger object
 * between active and inactive on request.
 */
#include "hud/UIManager.h"

#include "missions/GameManager.h"

void UIManager::OnEnable() {
    if (!_uiManager) _uiManager = this;
}

void UIManager::OnDisable() {
    if (_uiManager.Get() == this) _uiManager = nullptr;
}

void UIManager::ChangeLandingGearTexture() {
    GameManager* manager = GameManager::_manager.Get();
    if (!manager || !manager->landingGearTrigger) return;
    manager->landingGearTrigger->SetActive(!manager->landingGearTrigger->ActiveSelf());
}
