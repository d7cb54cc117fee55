// The scenery of a world layout, built into the scene: props drawn per kind and per patch of ground (a
// few draw calls for hundreds of props, each kind's model held once), and a box for each one a plane can
// hit, merged per patch into one static triangle mesh.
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
// Patches whose centre is farther than this draw their props' far form: a fraction of the triangles, and the
// vertex stage of a software rasterizer runs on one thread.
inline constexpr float kFarSceneryFrom = 450.0f;
// Patches whose centre is farther than this, and nearer than kFarSceneryFrom, draw their trees' middle form:
// the nearest of them stand a hundred metres or more from the camera.
inline constexpr float kMiddleSceneryFrom = 300.0f;

// What PlaceScenery decides, as mesh data: each kind's near and middle forms with their placements per
// patch, its far form merged per patch, and the patches' boxes.
struct SceneryKind {
    std::string name;
    sk::MeshData model, middle;  // no middle form: empty
    sk::BatchCells cells;
    sk::BatchChunks farChunks;  // the same cells
    bool receivesShadow = true;
};
struct SceneryMeshes {
    std::vector<SceneryKind> props;
    std::map<std::pair<int, int>, sk::MeshData> boxes;
};
// A prop's far form: its model with the detail under two fifths of its middle extent merged away.
sk::MeshData FarForm(const sk::MeshData& model);
SceneryMeshes PrepareScenery(const WorldLayout& layout, const World& world);
// The scenery's objects, made from its mesh data.
void BuildScenery(SceneryMeshes meshes);

}  // namespace scenes
