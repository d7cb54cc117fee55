// The test ground: terrain, water and a runway with the chosen plane on it, for flying and tuning
// planes without a mission. "TestGroundAir" starts the plane 100 units above the runway.
#include "frontend/SoundsManager.h"
#include "flight/CameraFollow.h"
#include "flight/FinishCamera.h"
#include "flight/ThrottleKeys.h"
#include "missions/GameManager.h"
#include "scenes/Scenes.h"
#include "scenes/WorldBuilder.h"
#include "state/StaticVariables.h"

namespace scenes {
namespace {

void BuildGround(float heightAbove) {
    // The run is playing from the first frame: there is no briefing on the test ground.
    sk::GameObject* session = sk::GameObject::Create("GameManager");
    session->AddComponent<GameManager>();
    session->AddComponent<ThrottleKeys>();
    GameManager::_gameState = GameState::gamePlaying;
    SoundsManager::EnsureExists();
    const World world = BuildTerrain(TerrainLayout{});
    BuildSkyAndLight(sk::SkyKind::Forest);
    // The camera is built before the plane, so the plane's enable hook finds it and the opening zoom
    // ends at the plane's own chase distance.
    sk::GameObject* camera = BuildChaseCamera();
    sk::GameObject* plane = PlacePlane(StaticVariables::selectedFlight, world, heightAbove);
    camera->GetComponent<CameraFollow>()->target = plane;
    if (plane) camera->GetTransform().SetPosition(plane->GetTransform().Position() + glm::vec3(0.0f, 12.0f, -70.0f));
    // Shown by activating it (a script's "activate FinishCamera true"), as a won level does.
    sk::GameObject* finish = BuildFinishCamera(plane);
    finish->SetActive(false);
}

}  // namespace

void BuildTestGround() { BuildGround(0.0f); }
void BuildTestGroundAir() { BuildGround(100.0f); }

}  // namespace scenes
