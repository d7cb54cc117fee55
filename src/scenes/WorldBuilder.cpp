/*
 * Builds a flying world in two stages: the Prepare functions compute heights, ground and scenery
 * as plain data, and the Build functions turn that data into scene objects. The same heights serve
 * the ground, the scenery's placement and the terrain collider, so they must all come from one
 * layout. BuildFlyingWorld runs the whole sequence: session, terrain, sky, scenery, chase camera,
 * plane, finish camera. The plane may be missing, and the cameras are then left without a target.
 */
#include "scenes/WorldBuilder.h"

#include "art/Scenery.h"
#include "flight/CameraFollow.h"
#include "flight/FinishCamera.h"
#include "flight/PlaneCatalog.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/core/Log.h"
#include "platform/gui/UiLayer.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/GroundBuilder.h"
#include "scenes/PlaneTemplate.h"
#include "scenes/WorldLayout.h"
#include "scenes/WorldPreparation.h"
#include "scenes/WorldScenery.h"
#include "state/StaticVariables.h"

namespace scenes {
namespace {

sk::GameObject* MeshObject(const std::string& name, sk::MeshData data,
                           const glm::vec4& colour = glm::vec4(1.0f),
                           sk::ShaderKind shader = sk::ShaderKind::Lit) {
    sk::GameObject* object = sk::GameObject::Create(name);
    object->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(std::move(data), name),
                                           sk::Material::Create(shader, colour));
    return object;
}

// The island's shape: noise hills, flattened around the runway.
sk::meshgen::TerrainSettings LandOf(const TerrainLayout& layout) {
    sk::meshgen::TerrainSettings settings;
    sk::meshgen::FlatArea runway;
    runway.centre = layout.runwayCentre;
    // The margins of 12 and 30 match those ReadTerrain uses to keep the flattened area on the
    // terrain, so change both together. A 30 x 400 runway gives half-sizes of 27 x 230.
    runway.halfSize = {layout.runwayWidth * 0.5f + 12.0f, layout.runwayLength * 0.5f + 30.0f};
    runway.height = layout.runwayHeight;
    runway.blend = 60.0f;
    settings.flatAreas.push_back(runway);
    return settings;
}

}  // namespace

std::vector<float> TerrainHeights(const TerrainLayout& layout) {
    return sk::meshgen::GenerateHeights(layout.columns, layout.rows, layout.cellSize, layout.seed,
                                        LandOf(layout));
}

PreparedTerrain PrepareTerrain(const TerrainLayout& layout) {
    PreparedTerrain prepared;
    prepared.heights = TerrainHeights(layout);
    prepared.ground = PrepareGround(layout, LandOf(layout), prepared.heights);
    return prepared;
}

World BuildTerrain(const TerrainLayout& layout, art::Biome biome) {
    return BuildTerrain(layout, biome, PrepareTerrain(layout));
}

// `prepared` must have been made from this same `layout`: the collider takes its columns, rows and
// cell size from the one and its heights from the other.
World BuildTerrain(const TerrainLayout& layout, art::Biome biome, PreparedTerrain prepared) {
    World world;
    world.layout = layout;
    world.heights = std::move(prepared.heights);

    sk::GameObject* terrain = sk::GameObject::Create("Terrain");
    terrain->AddComponent<sk::HeightFieldCollider>(world.heights, layout.columns, layout.rows,
                                                   layout.cellSize);
    BuildGround(layout, std::move(prepared.ground), art::SkyOf(biome), *terrain);

    sk::GameObject* strip = MeshObject("Runway", art::Runway(layout.runwayLength, layout.runwayWidth));
    // The strip lies 0.02 above the flattened ground, since two surfaces at the same height would
    // flicker through each other. The centre's y is the world's z.
    strip->GetTransform().SetPosition(
        {layout.runwayCentre.x, layout.runwayHeight + 0.02f, layout.runwayCentre.y});

    // Going back 45% of the length from the centre leaves 5% of the strip behind the start: with
    // centre z 420 and length 400 the start is z 240, and the strip begins at 220.
    world.runwayStart = {layout.runwayCentre.x, layout.runwayHeight,
                         layout.runwayCentre.y - layout.runwayLength * 0.45f};
    world.runwayHeading = 0.0f;
    return world;
}

// The skybox is a shared setting that a second call replaces, but each call also adds another Sun,
// so call it once per scene.
void BuildSkyAndLight(art::SkyKind sky) {
    sk::RenderSettings::skybox = art::CreateSkyMaterial(sky);
    art::ApplySkyAmbience(sky);
    sk::GameObject* sun = sk::GameObject::Create("Sun");
    sun->AddComponent<sk::Light>();
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
}

sk::GameObject* BuildChaseCamera() {
    sk::GameObject* cameraObject = sk::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<sk::Camera>();
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 3000.0f;
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    follow->_cameraEffect = CameraFollowEffects::Effect5;
    follow->smooth = 0.25f;
    return cameraObject;
}

sk::GameObject* BuildFinishCamera(sk::GameObject* plane) {
    sk::GameObject* cameraObject = sk::GameObject::Create("FinishCamera");
    auto* camera = cameraObject->AddComponent<sk::Camera>();
    camera->depth = 1.0f;  // drawn after, so over, the chase camera
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 3000.0f;
    auto* finish = cameraObject->AddComponent<FinishCamera>();
    finish->target = plane;
    finish->distance = 60.0f;
    // Without a plane the camera stays at the scene's root, and its target is null.
    if (plane) cameraObject->GetTransform().SetParent(&plane->GetTransform(), false);
    return cameraObject;
}

sk::GameObject* PlacePlane(int index, const World& world, float heightAbove) {
    const auto& planes = PlaneCatalog::All();
    // An index outside the catalogue is logged and gives null, which BuildFlyingWorld handles like
    // a flight without a plane.
    if (index < 0 || index >= static_cast<int>(planes.size())) {
        sk::log::Error("no plane {} in the catalogue ({} planes)", index, planes.size());
        return nullptr;
    }
    const PlaneRecord& planeData = planes[index];
    // The added 0.02 is the strip's own lift in BuildTerrain, so the plane stands on the strip and
    // not on the ground below it. With a runway height of 6 and a ground offset of -1.5, the
    // origin lands at 6 + 1.5 + 0.02 = 7.52.
    const glm::vec3 at =
        world.runwayStart + glm::vec3(0.0f, heightAbove - PlaneGroundOffset(planeData) + 0.02f, 0.0f);
    return sk::Instantiate(PlaneTemplate(planeData), at,
                           sk::QuatFromEuler({0.0f, world.runwayHeading, 0.0f}));
}

PreparedFlyingWorld PrepareFlyingWorld(const WorldLayout& layout, sk::PreparationProgress* progress) {
    PreparedFlyingWorld prepared;
    prepared.terrain = PrepareTerrain(layout.terrain);
    if (progress) progress->Report(0.7f);  // the ground is most of the work
    // PrepareScenery takes a World but reads just its layout and heights, so the runway fields
    // keep their defaults. The heights are copied, as BuildTerrain still needs the prepared ones.
    World world;
    world.layout = layout.terrain;
    world.heights = prepared.terrain.heights;
    prepared.scenery = PrepareScenery(layout, world);
    return prepared;
}

FlyingWorld BuildFlyingWorld(float heightAbove, bool placePlane) {
    return BuildFlyingWorld(PrepareFlyingWorld(CurrentWorld()), heightAbove, placePlane);
}

FlyingWorld BuildFlyingWorld(PreparedFlyingWorld prepared, float heightAbove, bool placePlane) {
    FlyingWorld flying;
    flying.session = sk::GameObject::Create("GameManager");
    flying.session->AddComponent<GameManager>();
    GameManager::_gameState = GameState::gamePlaying;
    SoundsManager::EnsureExists();
    // Layout and biome are read again here, so the run's world must not change between preparing
    // and building.
    const WorldLayout& layout = CurrentWorld();
    flying.world = BuildTerrain(layout.terrain, layout.biome, std::move(prepared.terrain));
    const World& world = flying.world;
    BuildSkyAndLight(art::SkyOf(layout.biome));
    BuildScenery(std::move(prepared.scenery));
    // The camera is built before the plane, so the plane's enable hook finds it and the opening zoom
    // ends at the plane's own chase distance.
    flying.camera = BuildChaseCamera();
    sk::ui::ExcludeUiLayer(*flying.camera->GetComponent<sk::Camera>());
    if (placePlane) flying.plane = PlacePlane(StaticVariables::selectedFlight, world, heightAbove);
    flying.camera->GetComponent<CameraFollow>()->target = flying.plane;
    // Starts 70 behind and 12 above the plane; behind is -z because the runway heading is 0.
    if (flying.plane)
        flying.camera->GetTransform().SetPosition(flying.plane->GetTransform().Position() +
                                                  glm::vec3(0.0f, 12.0f, -70.0f));
    // Shown by activating it, as a won level does (a script's "activate FinishCamera true").
    flying.finishCamera = BuildFinishCamera(flying.plane);
    sk::ui::ExcludeUiLayer(*flying.finishCamera->GetComponent<sk::Camera>());
    // Its depth of 1 puts it over the chase camera, so left active it would cover the flight from
    // the first frame.
    flying.finishCamera->SetActive(false);
    return flying;
}

}  // namespace scenes
