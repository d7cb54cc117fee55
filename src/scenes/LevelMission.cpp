/*
 * Turns a level's data into its playable mission. BuildMission makes one object under the level
 * object and passes it to the function for the level's kind, which adds that kind's script, makes
 * the targets as children of the same object and stores them in the script's fields. Targets and
 * script thus switch on and off with the level. Where a script gets a list, its order follows the
 * level data, with any closing target at the end.
 */
#include "scenes/LevelMission.h"

#include "art/MissionProps.h"
#include "missions/Level1.h"
#include "missions/Level2.h"
#include "missions/Level3.h"
#include "missions/Level4.h"
#include "missions/Level5.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiLayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {
namespace {

// A zone's volume reaches well above the highest a target may be, so a plane at any height touches it.
constexpr float kZoneReach = 300.0f;
// The landing zone's volume ends 30 units above the surface, so flying over it higher up does not
// count as touching it.
constexpr float kLandingReach = 30.0f;
const glm::vec4 kDropColor{0.2f, 0.6f, 1.0f, 1.0f};
const glm::vec4 kSearchColor{1.0f, 0.45f, 0.1f, 1.0f};
const glm::vec4 kLandColor{0.3f, 1.0f, 0.4f, 1.0f};
const glm::vec4 kRescueColor{1.0f, 0.9f, 0.2f, 1.0f};

using Refs = std::vector<sk::Ref<sk::GameObject>>;

// Each ring faces the way the route arrives at it.
Refs Chain(const LevelData& level, const std::vector<LevelSpot>& spots, const std::vector<const char*>& tags,
           const LevelGround& ground, sk::Transform* parent) {
    // `tags` runs parallel to `spots` and must be at least as long, since it is read by the same
    // index.
    Refs made;
    glm::vec2 from = level.start.at;
    for (std::size_t k = 0; k < spots.size(); ++k) {
        made.push_back(MakeRing(tags[k], ground.Air(spots[k]), YawTowards(from, spots[k].at), parent));
        // The next ring is turned by the leg that leads to it. From a start at (0, 0), a ring at
        // (0, 100) gets yaw 0 and a following one at (100, 100) gets 90.
        from = spots[k].at;
    }
    return made;
}

// Bonus stars come first, then boosts. The pieces are already parented when this returns; the list
// is for scripts that keep their own references.
Refs Pickups(const LevelData& level, const LevelGround& ground, sk::Transform* parent) {
    Refs made;
    for (const LevelSpot& s : level.bonusStars) made.push_back(MakeStar("Star", ground.Air(s), parent));
    for (const LevelSpot& s : level.boosts) made.push_back(MakeBoost(ground.Air(s), parent));
    return made;
}

void Rings(const LevelData& level, const LevelGround& ground, sk::GameObject& mission) {
    auto* script = mission.AddComponent<Level1>();
    // A copy, because the finish is appended as the last stop of the route and the level data is
    // const.
    std::vector<LevelSpot> spots = level.rings;
    spots.push_back(level.finish);
    // Three rings give three "Circle" tags and one "Finish", matching the spots one to one.
    std::vector<const char*> tags(level.rings.size(), "Circle");
    tags.push_back("Finish");
    script->triggers = Chain(level, spots, tags, ground, &mission.GetTransform());
    script->_childObjects = Pickups(level, ground, &mission.GetTransform());
}

void Landing(const LevelData& level, const LevelGround& ground, sk::GameObject& mission) {
    // The "LandIt" tag does more than name the zone: MakeZone adds the landing check for that tag
    // alone.
    auto* script = mission.AddComponent<Level2>();
    script->targetPoint = MakeZone("LandIt", ground.OnGround(level.landingZone), level.landingZone.radius,
                                   kLandingReach, kLandColor, &mission.GetTransform());
    script->level2 = level.landingLesson;
    script->_childObjects = Pickups(level, ground, &mission.GetTransform());
}

// Serves both drop and search levels, which differ here in nothing but the zones' colour.
void Drops(const LevelData& level, const LevelGround& ground, sk::GameObject& mission) {
    auto* script = mission.AddComponent<Level3>();
    const glm::vec4 color = level.kind == MissionKind::Search ? kSearchColor : kDropColor;
    for (const LevelSpot& zone : level.zones)
        script->childObjects.push_back(MakeZone("Target", ground.OnGround(zone), zone.radius, kZoneReach,
                                                color, &mission.GetTransform()));
    // The radar shows every child of the script's object: the pick-ups join the zones there.
    Pickups(level, ground, &mission.GetTransform());
}

void Stars(const LevelData& level, const LevelGround& ground, sk::GameObject& mission) {
    auto* script = mission.AddComponent<Level4>();
    for (const LevelSpot& star : level.stars)
        script->_stars.push_back(MakeStar("LevelStar", ground.Air(star), &mission.GetTransform()));
    // The closing ring faces the way from the last star, so the level must have at least one star;
    // back() on an empty list is undefined.
    const glm::vec2 before = level.stars.back().at;
    // The ring joins the stars' list as its last entry, so that list holds one more than the
    // level's stars.
    script->_stars.push_back(MakeRing("RocksRing", ground.Air(level.closingRing),
                                      YawTowards(before, level.closingRing.at), &mission.GetTransform()));
    script->_childObjects = Pickups(level, ground, &mission.GetTransform());
}

// Builds the boat, the rescue volume over it, the drop and fire zones, the marker over the fire
// and the opening's camera with its title. Marker and camera start inactive and are handed to the
// script, along with the title.
void Rescue(const LevelData& level, const LevelGround& ground, sk::GameObject& mission) {
    auto* script = mission.AddComponent<Level5>();
    sk::Transform* parent = &mission.GetTransform();
    const glm::vec3 boatAt = ground.OnGround(level.boat);
    sk::GameObject* boat = sk::GameObject::Create("RescueBoat");
    boat->GetTransform().SetParent(parent, false);
    boat->GetTransform().SetPosition(boatAt);
    boat->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(art::RescueBoat(20.0f), "RescueBoat"),
                                         sk::Material::Create(sk::ShaderKind::Lit, glm::vec4(1.0f)));
    // Reaching the boat low and slow is the rescue itself; the volume stands over it.
    sk::GameObject* person = sk::GameObject::Create("RescueTarget");
    person->SetTag("Rescue");
    person->GetTransform().SetParent(parent, false);
    person->GetTransform().SetPosition(boatAt);
    // The box is centred 40 up and 80 high, so it stands from the boat's own level to 80 above it,
    // and reaches 15 to each side. As a trigger it does not block the plane.
    person->AddComponent<sk::BoxCollider>(glm::vec3(0.0f, 40.0f, 0.0f), glm::vec3(30.0f, 80.0f, 30.0f))
        ->SetTrigger(true);
    sk::GameObject* drop = MakeZone("RescueDrop", ground.OnGround(level.rescueDrop), level.rescueDrop.radius,
                                    kZoneReach, kRescueColor, parent);
    // This zone goes into none of the script's fields; its tag and its place under the mission are
    // what identify it.
    MakeZone("FireRescue", ground.OnGround(level.fire), level.fire.radius, kZoneReach, kSearchColor, parent);
    // The marker over the fire appears when the opening is over.
    sk::GameObject* marker = sk::GameObject::Create("FireMarker");
    marker->GetTransform().SetParent(parent, false);
    marker->GetTransform().SetPosition(ground.OnGround(level.fire));
    marker->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(art::FireMarker(level.fire.radius), "FireMarker"),
                                           sk::Material::Create(sk::ShaderKind::Lit, glm::vec4(1.0f)));
    marker->SetActive(false);
    script->effectOnPlace = marker;

    sk::GameObject* flyover = sk::GameObject::Create("FlyoverCamera");
    flyover->GetTransform().SetParent(parent, false);
    flyover->GetTransform().SetPosition(ground.Air(level.flyover));
    // Comes after the position is set, because the direction to the boat is worked out from where
    // the camera stands.
    flyover->GetTransform().LookAt(boatAt);
    auto* camera = flyover->AddComponent<sk::Camera>();
    camera->depth = 2.0f;  // over the chase camera while the opening plays
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 3000.0f;
    sk::ui::ExcludeUiLayer(*camera);
    // The boat's name board swings into view in front of the camera.
    sk::GameObject* board = sk::GameObject::Create("RescueTitle");
    // As a child of the camera object the board keeps its place in the view and is hidden while
    // the camera is inactive.
    board->GetTransform().SetParent(&flyover->GetTransform(), false);
    board->GetTransform().SetLocalPosition({30.0f, -4.0f, 25.0f});
    board->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(sk::meshgen::Box({8.0f, 1.5f, 0.3f}, kRescueColor), "RescueTitle"),
        sk::Material::Create(sk::ShaderKind::Lit, glm::vec4(1.0f)));
    flyover->SetActive(false);
    script->effectsCamera = flyover;
    script->title = board;
    script->targetDrops = level.targetDrops;
    // This assignment replaces the whole list, so it has to come before the two additions. With
    // three pick-ups the person is index 3 and the drop zone index 4: the last two entries,
    // whatever the number of pick-ups.
    script->childs = Pickups(level, ground, parent);
    script->childs.push_back(person);
    script->childs.push_back(drop);
}

}  // namespace

// The mission object is parented before anything is built in it, so every target ends up below the
// level object. A kind outside the switch would leave it empty, with no script.
void BuildMission(const LevelData& level, const LevelGround& ground, sk::GameObject& levelObject) {
    sk::GameObject* mission = sk::GameObject::Create("Mission");
    mission->GetTransform().SetParent(&levelObject.GetTransform(), false);
    switch (level.kind) {
        case MissionKind::Rings:
            return Rings(level, ground, *mission);
        case MissionKind::Landing:
            return Landing(level, ground, *mission);
        case MissionKind::Drops:
        case MissionKind::Search:
            return Drops(level, ground, *mission);
        case MissionKind::Stars:
            return Stars(level, ground, *mission);
        case MissionKind::Rescue:
            return Rescue(level, ground, *mission);
    }
}

}  // namespace scenes
