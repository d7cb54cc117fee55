// The flying scene: terrain, water and runway under a sky, the chosen plane on the runway, the chase and
// finish cameras, and the in-flight display with the throttle slider and the mission banner.
#include "flight/CameraFollow.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"
#include "scenes/FlyingHud.h"
#include "scenes/Scenes.h"
#include "scenes/WorldBuilder.h"
#include "state/StaticVariables.h"

namespace scenes {

void BuildFinalScene() {
    sk::GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::_gameState = GameState::gamePlaying;
    // Until the tutorial runs in this scene, the throttle takes touches from the start.
    StaticVariables::slidercanMove = true;
    SoundsManager::EnsureExists();
    const World world = BuildTerrain(TerrainLayout{});
    BuildSkyAndLight(sk::SkyKind::Forest);
    sk::GameObject* camera = BuildChaseCamera();
    sk::ui::ExcludeUiLayer(*camera->GetComponent<sk::Camera>());
    sk::GameObject* plane = PlacePlane(StaticVariables::selectedFlight, world);
    camera->GetComponent<CameraFollow>()->target = plane;
    if (plane) camera->GetTransform().SetPosition(plane->GetTransform().Position() + glm::vec3(0.0f, 12.0f, -70.0f));
    sk::GameObject* finish = BuildFinishCamera(plane);
    sk::ui::ExcludeUiLayer(*finish->GetComponent<sk::Camera>());
    finish->SetActive(false);
    BuildFlyingHud();
}

}  // namespace scenes
