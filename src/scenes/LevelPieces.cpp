/*
 * Makes the single objects that levels are put together from: rings, stars, boosts, zones, movers
 * and the supply box. LevelGround first turns a flat map spot into a world point, on the surface
 * or above it. Piece then creates a tagged object there, Look gives it a mesh, and a collider
 * makes it touchable or solid. Tags steer behaviour here too, picking colours and, for the landing
 * zone, an extra component, so renaming one changes more than a label.
 */
#include "scenes/LevelPieces.h"

#include <algorithm>
#include <cmath>

#include "art/MissionProps.h"
#include "art/Props.h"
#include "hud/AutoDestroy.h"
#include "hud/ColorValue.h"
#include "hud/MovingAndRotatingObjects.h"
#include "hud/RotateFan.h"
#include "missions/Level2.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {
namespace {

// Also sets the size of the ring's trigger: 1.8 x 15 gives a box 27 units square. Its corners lie
// about 19 from the centre, so they reach past the ring itself.
constexpr float kRingRadius = 15.0f;
// Past this the distant ring's 24 segments stray from a circle by under a pixel at 1280 x 720.
constexpr float kDistantRingFrom = 100.0f;
// The colliders of stars and boosts use this radius in full and their meshes are sized from it, so
// a change alters what is seen and what is touched together.
constexpr float kPickupRadius = 8.0f;

// The position is set after parenting and is a world point, as LevelGround returns it.
sk::GameObject* Piece(const std::string& name, const char* tag, const glm::vec3& at, sk::Transform* parent) {
    sk::GameObject* object = sk::GameObject::Create(name);
    object->SetTag(tag);
    object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetPosition(at);
    return object;
}

// Each call creates its own mesh and material, so changing one object's look leaves the others
// alone. The mesh data is taken by value and moved on.
void Look(sk::GameObject* object, sk::MeshData mesh, const std::string& name) {
    object->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(std::move(mesh), name),
                                           sk::Material::Create(sk::ShaderKind::Lit, glm::vec4(1.0f)));
}

// A trigger reports contact without stopping the plane; solid props add their box directly
// instead.
void Volume(sk::GameObject* object, const glm::vec3& centre, const glm::vec3& size) {
    object->AddComponent<sk::BoxCollider>(centre, size)->SetTrigger(true);
}

void Spin(sk::GameObject* object) {
    auto* spin = object->AddComponent<MovingAndRotatingObjects>();
    spin->rotating = true;
    spin->extraValue = 360.0f;
}

}  // namespace

float LevelGround::Surface(glm::vec2 at) const {
    // Over water the surface is the water level, not the bed: a bed at -12 under water at 0 gives
    // 0, while a hill of 35 gives 35.
    return std::max(ground.HeightAt(at.x, at.y), ground.waterLevel);
}

glm::vec3 LevelGround::Air(const LevelSpot& spot) const {
    // The spot's height counts from the surface, and the map's y becomes the world's z. A spot at
    // (100, 200) with height 50 over ground at 35 ends up at (100, 85, 200).
    return {spot.at.x, Surface(spot.at) + spot.height, spot.at.y};
}

// Ignores the spot's height, so the same spot can serve for something standing on the surface.
glm::vec3 LevelGround::OnGround(const LevelSpot& spot) const {
    return {spot.at.x, Surface(spot.at), spot.at.y};
}

const sk::Template& DropBoxTemplate() {
    // Made on the first call and kept for the rest of the program, so each caller gets the same
    // template and the reference stays valid.
    static const sk::Template box{"SupplyBox", [](sk::GameObject& root) {
                                      root.SetTag("SupplyBox");
                                      Look(&root, art::Crate(2.0f), "SupplyBox");
                                      // Not a trigger, unlike the targets' volumes: the box is
                                      // solid, and its 2 units match the size given to the crate.
                                      root.AddComponent<sk::BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f));
                                      root.AddComponent<sk::Rigidbody>()->mass = 5.0f;
                                      root.AddComponent<AutoDestroy>();
                                  }};
    return box;
}

float YawTowards(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    // The x part comes first, so 0 looks along +z and 90 along +x: from (0, 0) to (10, 10) is 45.
    // Two equal points give 0.
    return glm::degrees(std::atan2(d.x, d.y));
}

sk::GameObject* MakeRing(const char* tag, const glm::vec3& at, float yaw, sk::Transform* parent) {
    sk::GameObject* ring = Piece(tag, tag, at, parent);
    ring->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    const std::string kind = tag;
    // Any tag but these two gets the gold of an ordinary ring.
    const glm::vec4 color = kind == "Finish"      ? art::kFinishGreen
                            : kind == "RocksRing" ? art::kClosingRed
                                                  : art::kRingGold;
    Look(ring, art::Ring(kRingRadius, color), "Ring" + kind);
    auto* lod = ring->AddComponent<sk::LevelOfDetail>();
    // Reuses the mesh that Look has just attached, so Look must run first. This full mesh serves
    // from distance 0 and the simpler one from 100.
    lod->levels.push_back({ring->GetComponent<sk::MeshRenderer>()->mesh, 0.0f});
    lod->levels.push_back({sk::Mesh::Create(art::DistantRing(kRingRadius, color), "Ring" + kind + " distant"),
                           kDistantRingFrom});
    // The hole, a little deep so a fast plane cannot step across it between two physics steps.
    Volume(ring, glm::vec3(0.0f), {kRingRadius * 1.8f, kRingRadius * 1.8f, 8.0f});
    return ring;
}

sk::GameObject* MakeStar(const char* tag, const glm::vec3& at, sk::Transform* parent) {
    sk::GameObject* star = Piece(tag, tag, at, parent);
    // The tag decides the colour and nothing else: mission stars are orange and bonus stars
    // yellow, with the same size and trigger.
    const bool mission = std::string(tag) == "LevelStar";
    const glm::vec4 color = mission ? glm::vec4(1.0f, 0.55f, 0.1f, 1.0f) : glm::vec4(1.0f, 0.9f, 0.2f, 1.0f);
    Look(star, art::Star(kPickupRadius * 0.8f, kPickupRadius * 0.35f, 1.2f, 5, color), tag);
    star->AddComponent<sk::SphereCollider>(glm::vec3(0.0f), kPickupRadius)->SetTrigger(true);
    Spin(star);
    return star;
}

sk::GameObject* MakeBoost(const glm::vec3& at, sk::Transform* parent) {
    sk::GameObject* boost = Piece("Booster", "Booster", at, parent);
    Look(boost, art::Boost(kPickupRadius), "Booster");
    boost->AddComponent<sk::SphereCollider>(glm::vec3(0.0f), kPickupRadius)->SetTrigger(true);
    Spin(boost);
    return boost;
}

sk::GameObject* MakeZone(const char* tag, const glm::vec3& ground, float radius, float reach,
                         const glm::vec4& color, sk::Transform* parent) {
    sk::GameObject* zone = Piece(tag, tag, ground, parent);
    Look(zone, art::ZoneMarker(radius, color), std::string("Zone") + tag);
    // Raised by half its height so that it starts at the ground: a reach of 300 covers 0 to 300
    // above it. The box is square, so with a radius of 40 it is 80 wide and its corners lie
    // outside the circle.
    Volume(zone, {0.0f, reach * 0.5f, 0.0f}, {radius * 2.0f, reach, radius * 2.0f});
    if (std::string(tag) == "LandIt") zone->AddComponent<Level2TriggerCheck>();
    return zone;
}

// Balloons hang at the spot's height above the surface; windmills and beacons stand on it and
// ignore that height.
sk::GameObject* MakeMover(const LevelMover& mover, const LevelGround& ground, sk::Transform* parent) {
    switch (mover.prop) {
        case MoverProp::Balloon: {
            sk::GameObject* balloon = Piece("Balloon", "Untagged", ground.Air(mover.spot), parent);
            Look(balloon, art::Balloon(8.0f, {0.9f, 0.25f, 0.3f, 1.0f}), "Balloon");
            auto* drift = balloon->AddComponent<MovingAndRotatingObjects>();
            drift->moving = true;
            drift->sides = mover.sway > 0.0f;
            drift->top = mover.bob > 0.0f;
            // The component has a single amount for both directions, so the larger one counts:
            // sway 6 with bob 2 moves by 6 both ways. A direction set to 0 stays switched off by
            // its flag.
            drift->extraValue = std::max(mover.sway, mover.bob);
            drift->delay = mover.delay;
            if (mover.turn != 0.0f) {
                // A second component, because turning needs its own value and the first one's is
                // taken by the drift.
                auto* turn = balloon->AddComponent<MovingAndRotatingObjects>();
                turn->rotating = true;
                turn->extraValue = mover.turn;
                turn->delay = mover.delay;
            }
            return balloon;
        }
        case MoverProp::Windmill: {
            constexpr float kHub = 24.0f;
            sk::GameObject* mill = Piece("Windmill", "Untagged", ground.OnGround(mover.spot), parent);
            Look(mill, art::WindmillTower(kHub), "WindmillTower");
            // Solid, from the ground up to the hub at 24. The blades are not covered by it.
            mill->AddComponent<sk::BoxCollider>(glm::vec3(0.0f, kHub * 0.5f, 0.0f),
                                                glm::vec3(5.0f, kHub, 5.0f));
            // The blades are an object of their own so that the fan script turns them and not the
            // tower. At 3.5 from the axis they sit one unit clear of the tower's box, whose half
            // width is 2.5.
            sk::GameObject* blades = sk::GameObject::Create("Blades");
            blades->GetTransform().SetParent(&mill->GetTransform(), false);
            blades->GetTransform().SetLocalPosition({0.0f, kHub, 3.5f});
            Look(blades, art::WindmillBlades(12.0f), "WindmillBlades");
            blades->AddComponent<RotateFan>()->menuFan = true;
            return mill;
        }
        case MoverProp::Beacon: {
            constexpr float kMast = 18.0f;
            sk::GameObject* mast = Piece("Beacon", "Untagged", ground.OnGround(mover.spot), parent);
            Look(mast, art::BeaconMast(kMast), "BeaconMast");
            mast->AddComponent<sk::BoxCollider>(glm::vec3(0.0f, kMast * 0.5f, 0.0f),
                                                glm::vec3(3.0f, kMast, 3.0f));
            // Kept apart from the mast so that the blinking is attached to the lamp alone; it sits
            // one unit above the mast's top, at 19.
            sk::GameObject* lamp = sk::GameObject::Create("Lamp");
            lamp->GetTransform().SetParent(&mast->GetTransform(), false);
            lamp->GetTransform().SetLocalPosition({0.0f, kMast + 1.0f, 0.0f});
            Look(lamp, art::BeaconLamp(1.4f), "BeaconLamp");
            lamp->AddComponent<ColorValue>()->blinkRed = true;
            return mast;
        }
    }
    // Reached for a prop value outside the three cases, so a caller that uses the result has to
    // allow for null.
    return nullptr;
}

}  // namespace scenes
