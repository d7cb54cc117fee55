// CPU-side mesh: what the procedural generators produce and the GL backend uploads.
// Triangles, counter-clockwise when seen from outside; one colour per vertex (lit by the renderer).
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace sk {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    // Appends another mesh, moved by `transform` (normals follow its rotation part).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
};

}  // namespace sk
