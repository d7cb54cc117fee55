/*
 * Joins one mesh onto another by copying its vertices through a transform and shifting its indices
 * past the vertices already there.
 */
#include "platform/render/MeshData.h"

namespace sk {

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals square to their surface under uneven scaling; the
    // transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                                   : glm::vec3(0, 1, 0));
        colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
    }
    // With 24 vertices here before the call, index 2 becomes 26.
    for (uint32_t index : other.indices) indices.push_back(base + index);
}

}  // namespace sk
