// A triangle mesh taken from a MeshData (positions and indices, copied). Meant for static scenery; on a
// moving body it collides with convex shapes only.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/MeshData.h"

namespace sk {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(const MeshData& mesh) { SetMesh(mesh); }

    void SetMesh(const MeshData& mesh);
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    // Bumped by SetMesh, so the physics knows to rebuild.
    uint64_t Revision() const { return revision_; }

    ColliderShape Shape() const override { return ColliderShape::Mesh; }

private:
    std::vector<glm::vec3> positions_;
    std::vector<uint32_t> indices_;
    uint64_t revision_ = 0;
};

}  // namespace sk
