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

BatchChunks MergeBatch(const MeshData& mesh, const std::vector<glm::mat4>& transforms, float chunkSize) {
    SK_ASSERT(chunkSize > 0.0f, "a static batch needs a positive chunk size");
    // Ordered by cell, so the same transforms always give the same objects in the same order.
    BatchChunks chunks;
    for (const glm::mat4& transform : transforms) {
        const glm::vec3 at(transform[3]);
        const std::pair<int, int> cell{static_cast<int>(std::floor(at.z / chunkSize)),
                                       static_cast<int>(std::floor(at.x / chunkSize))};
        chunks[cell].Append(mesh, transform);
    }
    return chunks;
}

std::vector<GameObject*> StaticBatch(const std::string& name, BatchChunks chunks,
                                     std::shared_ptr<Material> material) {
    std::vector<GameObject*> objects;
    objects.reserve(chunks.size());
    for (auto& [cell, merged] : chunks) {
        const std::string chunkName =
            name + " " + std::to_string(cell.second) + "," + std::to_string(cell.first);
        GameObject* object = GameObject::Create(chunkName);
        object->AddComponent<MeshRenderer>(Mesh::Create(std::move(merged), chunkName), material);
        objects.push_back(object);
    }
    return objects;
}

std::vector<GameObject*> StaticBatch(const std::string& name, const MeshData& mesh,
                                     std::shared_ptr<Material> material,
                                     const std::vector<glm::mat4>& transforms, float chunkSize) {
    return StaticBatch(name, MergeBatch(mesh, transforms, chunkSize), std::move(material));
}

}  // namespace sk
