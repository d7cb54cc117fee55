// Many copies of one mesh with one material, for scenery that never moves, gathered per square chunk of
// the ground: hundreds of copies of a prop cost one draw call per chunk in view, and chunks outside the view
// are culled whole by their bounds. A chunk is one instanced mesh (the model held once, drawn at every
// placement), or, for a model of a few triangles, the copies merged into one mesh.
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

// The transforms in each occupied `chunkSize` x `chunkSize` cell of the x-z plane (by their translation),
// keyed by (row, column) of the cell. Touches no object: may run on any thread.
using BatchCells = std::map<std::pair<int, int>, std::vector<glm::mat4>>;
BatchCells SortIntoCells(const std::vector<glm::mat4>& transforms, float chunkSize);

// One renderer per cell drawing `mesh` instanced at the cell's transforms. Each chunk is an object named
// "`name` i,j" at the origin; returns them in row-major cell order. No transforms: no objects.
std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material, const BatchCells& cells);
std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material,
                                     const std::vector<glm::mat4>& transforms, float chunkSize);

// The copies merged instead, cell by cell (the same cells): for a model so small that drawing its copies one
// by one would cost more than their merged vertices.
using BatchChunks = std::map<std::pair<int, int>, MeshData>;
BatchChunks MergeBatch(const MeshData& mesh, const BatchCells& cells);

}  // namespace sk
