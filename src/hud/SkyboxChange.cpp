/*
 * Uses the enum's number as an index into the manager's sky list; a missing manager or short list
 * leaves the sky unchanged.
 */
#include "hud/SkyboxChange.h"

#include "missions/GameManager.h"
#include "platform/render/RenderSettings.h"

void SkyboxChange::Start() {
    GameManager* manager = GameManager::_manager.Get();
    const auto index = static_cast<std::size_t>(skEnum);
    if (manager && index < manager->skyboxMaterial.size())
        sk::RenderSettings::skybox = manager->skyboxMaterial[index];
}
