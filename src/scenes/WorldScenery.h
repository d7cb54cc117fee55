// The scenery of a world layout, built into the scene: props merged per kind and per patch of ground (a
// few draw calls for hundreds of props), and a box for each one a plane can hit, merged per patch into
// one static triangle mesh.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/StaticBatch.h"
#include "scenes/Placement.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

struct WorldLayout;

// Patches of ground this wide share one mesh per kind: big enough to keep draw calls few, small enough
// that the view culls most of a wood it is not looking at.
inline constexpr float kSceneryChunk = 256.0f;

// Where the layout's piers, towns and scatters go on `world`'s terrain, in that order.
std::vector<Placed> PlaceScenery(const WorldLayout& layout, const World& world);
// What PlaceScenery decides, as mesh data: each kind's props merged per patch, and the patches' boxes.
struct SceneryMeshes {
    std::vector<std::pair<std::string, sk::BatchChunks>> props;  // per kind: its name and its chunks
    std::map<std::pair<int, int>, sk::MeshData> boxes;
};
SceneryMeshes PrepareScenery(const WorldLayout& layout, const World& world);
// The scenery's objects, made from its mesh data.
void BuildScenery(SceneryMeshes meshes);

}  // namespace scenes
