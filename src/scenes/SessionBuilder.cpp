#include "scenes/SessionBuilder.h"

#include <algorithm>

#include "art/Effects.h"
#include "art/Skies.h"
#include "flight/PlaneCatalog.h"
#include "frontend/Menu.h"
#include "hud/UIManager.h"
#include "missions/DeadTriggers.h"
#include "missions/GameManager.h"
#include "missions/TutorialManager.h"
#include "missions/WreckRest.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/UiLayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelPieces.h"
#include "scenes/PlaneTemplate.h"
#include "scenes/TutorialScreens.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

namespace scenes {
namespace {

// How deep a wreck sinks below the sea's surface, where no ground stops it.
constexpr float kSeaFloorDepth = 20.0f;
constexpr float kWaterVolumeDepth = 4.0f;
constexpr float kWaterReach = 3000.0f;
// The session's screens draw over the in-flight display and take the pointer first.
constexpr int kSessionCanvasOrder = 10;

sk::Template Effect(const std::string& name, art::ParticlePreset preset) {
    return {name, [preset](sk::GameObject& root) {
                root.AddComponent<sk::ParticleEffect>(art::PresetSettings(preset))->playOnEnable = true;
            }};
}

// The catalogue's plane with a crash handler on each of its crash volumes and the wreck's ground guard.
sk::Template SessionPlane(const PlaneRecord& planeData, float restHeight, float seaFloor) {
    sk::Template plane = PlaneTemplate(planeData);
    return {plane.name, [build = plane.build, restHeight, seaFloor](sk::GameObject& root) {
                build(root);
                for (sk::Transform* child : root.GetTransform().Children())
                    if (child->Owner()->Name().rfind("CrashVolume", 0) == 0)
                        child->Owner()->AddComponent<DeadTriggers>();
                auto* rest = root.AddComponent<WreckRest>();
                rest->restHeight = restHeight;
                rest->seaFloor = seaFloor;
            }};
}

// The sea's surface as an untagged volume named "Water": a plane touching it splashes, and the height
// over the sea is measured to its surface.
void BuildWaterVolume(const World& world) {
    sk::GameObject* water = sk::GameObject::Create("Water");
    const float width = (world.layout.columns - 1) * world.layout.cellSize;
    const float depth = (world.layout.rows - 1) * world.layout.cellSize;
    water->GetTransform().SetPosition(
        {width * 0.5f, world.layout.waterLevel - kWaterVolumeDepth * 0.5f, depth * 0.5f});
    water
        ->AddComponent<sk::BoxCollider>(glm::vec3(0.0f),
                                        glm::vec3(kWaterReach, kWaterVolumeDepth, kWaterReach))
        ->SetTrigger(true);
}

// Pickup effects hang from these; the session moves them onto the plane in use.
sk::GameObject* Anchor(const std::string& name, sk::GameObject* parent) {
    return sk::GameObject::Create(name, &parent->GetTransform());
}

void BuildPlanes(GameManager& manager, const World& world) {
    manager.flightParent = sk::GameObject::Create("FlightParent");
    const auto& planes = PlaneCatalog::All();
    for (size_t i = 0; i < planes.size(); ++i) {
        const float wheelDepth = -PlaneGroundOffset(planes[i]);
        sk::GameObject* holder =
            sk::GameObject::Create("Flight" + std::to_string(i + 1), &manager.flightParent->GetTransform());
        // The plane's origin stands its wheels' depth above the start position.
        holder->GetTransform().SetLocalPosition({0.0f, wheelDepth + 0.02f, 0.0f});
        manager.flights.push_back(holder);
        manager.flightsPrefab.push_back(
            SessionPlane(planes[i], wheelDepth, world.layout.waterLevel - kSeaFloorDepth));
    }
}

void FillEffects(GameManager& manager) {
    manager.blastParticle = Effect("Blast", art::ParticlePreset::Blast);
    manager.waterEffect = Effect("Splash", art::ParticlePreset::Splash);
    manager.ringCollectParticle = Effect("RingBurst", art::ParticlePreset::RingPickup);
    manager.starCollectParticle = Effect("StarBurst", art::ParticlePreset::StarPickup);
    manager.boostCollectParticle = Effect("BoostBurst", art::ParticlePreset::StarPickup);
    manager.starParticlePos = Anchor("StarParticlePos", manager.flightParent.Get());
    manager.ringParticlePos = Anchor("RingParticlePos", manager.flightParent.Get());
    manager.boostParticelPos = Anchor("BoostParticlePos", manager.flightParent.Get());
    for (art::SkyKind sky : {art::SkyKind::Snow, art::SkyKind::Desert, art::SkyKind::Forest})
        manager.skyboxMaterial.push_back(art::CreateSkyMaterial(sky));
}

}  // namespace

SessionScreens BuildSession(const FlyingWorld& flying) {
    GameManager& manager = *flying.session->GetComponent<GameManager>();
    // Opened without the menu: the command line's plane and level are the scene's own.
    manager.flightNumber = StaticVariables::selectedFlight + 1;
    manager.levelNumber = std::max(1, StaticVariables::selectedLevel);
    // Without the menu no progress was loaded: the run still pays into the saved coins, not into a blank.
    if (!Menu::cameFromMenu && sk::PlayerPrefs::HasKey(keys::TotalScore))
        StaticVariables::totalScore = sk::PlayerPrefs::GetInt(keys::TotalScore);
    const LevelSet levels = BuildLevels(manager.levelNumber, flying.world);
    manager._levelsManager = levels.levels;
    manager.flightPositions = levels.flightPositions;
    BuildPlanes(manager, flying.world);
    FillEffects(manager);
    manager.finishCamera = flying.finishCamera;
    manager.boxesPrefab = DropBoxTemplate();
    BuildWaterVolume(flying.world);

    SessionScreens screens;
    screens.canvas = sk::ui::CreateObject("SessionScreens");
    screens.canvas->AddComponent<sk::ui::Canvas>()->sortingOrder = kSessionCanvasOrder;
    screens.canvas->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    BuildTutorialScreens(screens.canvas, *flying.session->AddComponent<TutorialManager>());
    BuildBriefing(screens.canvas, manager);
    screens.ends = BuildEndScreens(screens.canvas);
    return screens;
}

void AttachSessionScreens(UIManager& ui, const SessionScreens& screens) {
    ui.levelComplete = screens.ends.complete;
    ui.levelFail = screens.ends.fail;
    ui.levelScoreVal = screens.ends.reward;
}

}  // namespace scenes
