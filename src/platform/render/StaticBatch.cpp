/*
 * Groups placements of one mesh into square cells on the x-z plane, so that each cell becomes one
 * object or one merged mesh. SortIntoCells makes the groups; StaticBatch turns them into
 * GameObjects, while MergeBatch only returns mesh data and creates no objects.
 */
#include "platform/render/StaticBatch.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk {

BatchCells SortIntoCells(const std::vector<glm::mat4>& transforms, float chunkSize) {
    SK_ASSERT(chunkSize > 0.0f, "a static batch needs a positive chunk size");
    // Ordered by cell, so the same transforms always give the same objects in the same order.
    BatchCells cells;
    for (const glm::mat4& transform : transforms) {
        // The fourth column holds the translation, so a placement belongs to the cell of its
        // origin even if its mesh reaches into the next.
        const glm::vec3 at(transform[3]);
        // Floor keeps cells equal in size across zero: with chunks of 50, z = -10 gives -1, where
        // a plain cast would give 0 and join it with z = 10.
        cells[{static_cast<int>(std::floor(at.z / chunkSize)),
               static_cast<int>(std::floor(at.x / chunkSize))}]
            .push_back(transform);
    }
    return cells;
}

std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material, const BatchCells& cells) {
    std::vector<GameObject*> objects;
    objects.reserve(cells.size());
    for (const auto& [cell, placements] : cells) {
        // The key is (z, x) but the name puts x first: x = 120, z = -10 with chunks of 50 has key
        // (-1, 2) and ends in "2,-1".
        const std::string chunkName =
            name + " " + std::to_string(cell.second) + "," + std::to_string(cell.first);
        GameObject* object = GameObject::Create(chunkName);
        object->AddComponent<MeshRenderer>(Mesh::Instanced(mesh, placements, chunkName), material);
        objects.push_back(object);
    }
    return objects;
}

std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material,
                                     const std::vector<glm::mat4>& transforms, float chunkSize) {
    return StaticBatch(name, mesh, std::move(material), SortIntoCells(transforms, chunkSize));
}

BatchChunks MergeBatch(const MeshData& mesh, const BatchCells& cells) {
    BatchChunks chunks;
    for (const auto& [cell, placements] : cells)
        for (const glm::mat4& placement : placements) chunks[cell].Append(mesh, placement);
    return chunks;
}

}  // namespace sk
