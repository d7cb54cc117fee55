// The objects a level is made of, each with its look, its tag and its trigger volume: what the plane's
// trigger handler recognises (rings, stars, boosts, zones, the rescue target) and the scenery movers.
#pragma once
#include <glm/glm.hpp>

#include "missions/LevelFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "scenes/Placement.h"

namespace scenes {

// Where a level's places stand in the run's world: on the ground or the sea, whichever is higher.
struct LevelGround {
    Ground ground;
    float Surface(glm::vec2 at) const;
    glm::vec3 Air(const LevelSpot& spot) const;  // `spot.height` above the surface
    glm::vec3 OnGround(const LevelSpot& spot) const;
};

// A ring facing along `yaw` (degrees), tagged "Circle", "Finish" or "RocksRing".
sk::GameObject* MakeRing(const char* tag, const glm::vec3& at, float yaw, sk::Transform* parent);
// A star tagged "Star" (bonus) or "LevelStar" (mission), turning slowly.
sk::GameObject* MakeStar(const char* tag, const glm::vec3& at, sk::Transform* parent);
sk::GameObject* MakeBoost(const glm::vec3& at, sk::Transform* parent);
// A zone on the ground whose volume reaches from the ground up to `reach` above it.
sk::GameObject* MakeZone(const char* tag, const glm::vec3& ground, float radius, float reach,
                         const glm::vec4& color, sk::Transform* parent);
sk::GameObject* MakeMover(const LevelMover& mover, const LevelGround& ground, sk::Transform* parent);

// The supply box five of which fall at every drop: it lands, rests and clears itself away after 6 s. Its
// tag keeps the plane's crash volumes from taking it for scenery.
const sk::Template& DropBoxTemplate();

// The heading (degrees about y) of the way from `from` to `to`.
float YawTowards(glm::vec2 from, glm::vec2 to);

}  // namespace scenes
