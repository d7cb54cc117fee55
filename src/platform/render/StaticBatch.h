// Many copies of one mesh with one material, for scenery that never moves: the copies are merged into one
// mesh per square chunk of the ground, so hundreds of copies of a prop cost one draw call per chunk in
// view, and chunks outside the view are culled whole by their bounds.
//
//   sk::StaticBatch("Pines", art::Tree(9, art::TreeKind::Pine), material, transforms, 256.0f);
#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace sk {

class GameObject;
class Material;

// Merges `mesh` at every transform into one renderer per occupied `chunkSize` x `chunkSize` cell of the
// x-z plane (by the transform's translation). Each chunk is an object named "`name` i,j" at the origin;
// returns them in row-major cell order. No transforms: no objects.
std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material,
                                     const std::vector<glm::mat4>& transforms, float chunkSize);

// The same in two halves: the merging, which touches no object and may run on any thread, and the objects
// made from its chunks (keyed by (row, column) of the cell).
using BatchChunks = std::map<std::pair<int, int>, MeshData>;
BatchChunks MergeBatch(const MeshData& mesh, const std::vector<glm::mat4>& transforms, float chunkSize);
std::vector<GameObject*> StaticBatch(const std::string& name, BatchChunks chunks,
                                     std::shared_ptr<Material> material);

}  // namespace sk
