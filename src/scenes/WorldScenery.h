// The scenery of a world layout, built into the scene: props merged per kind and per patch of ground (a
// few draw calls for hundreds of props), and a box for each one a plane can hit, merged per patch into
// one static triangle mesh.
#pragma once
#include <vector>

#include "scenes/Placement.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

struct WorldLayout;

// Patches of ground this wide share one mesh per kind: big enough to keep draw calls few, small enough
// that the view culls most of a wood it is not looking at.
inline constexpr float kSceneryChunk = 256.0f;

// Where the layout's piers, towns and scatters go on `world`'s terrain, in that order.
std::vector<Placed> PlaceScenery(const WorldLayout& layout, const World& world);
// Builds what PlaceScenery decides.
void BuildScenery(const WorldLayout& layout, const World& world);

}  // namespace scenes
