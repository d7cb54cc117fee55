/*
 * Holds triangles for drawing together with the box and counts that describe them. Construction
 * and SetData both pass through Adopt, which trims the arrays and works out bounds and counts.
 * Instanced sets the placements before it calls Adopt, because Adopt widens the bounds and
 * multiplies the counts by them. Bounds and counts are stored apart from the data, so they still
 * answer after DropData has emptied it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GpuResources.h"

namespace sk {

Bounds BoundsOf(const MeshData& data) {
    if (data.positions.empty()) return {};
    glm::vec3 lo = data.positions.front(), hi = lo;
    for (const glm::vec3& p : data.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}

namespace {

// Builders grow their arrays as they go, which leaves up to as much room again unused; a mesh keeps its
// arrays for as long as it is drawn, so they are cut to their contents once.
MeshData Fitted(MeshData data) {
    data.positions.shrink_to_fit();
    data.normals.shrink_to_fit();
    data.colors.shrink_to_fit();
    data.uvs.shrink_to_fit();
    data.indices.shrink_to_fit();
    return data;
}
}  // namespace

Mesh::Mesh(MeshData data, std::string name_) : name(std::move(name_)), gpu_(std::make_unique<gl::GpuMesh>()) {
    Adopt(std::move(data));
}

Mesh::~Mesh() {
    // The body runs before the members are destroyed, so the GPU state still exists when it is
    // released.
    gl::Release(*gpu_);
}

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

std::shared_ptr<Mesh> Mesh::Instanced(MeshData model, std::vector<glm::mat4> placements, std::string name) {
    auto mesh = std::make_shared<Mesh>(MeshData{}, std::move(name));
    mesh->placements_ = std::move(placements);
    mesh->placements_.shrink_to_fit();
    if (mesh->placements_.empty()) return mesh;
    mesh->Adopt(std::move(model));
    return mesh;
}

void Mesh::SetData(MeshData data) {
    Adopt(std::move(data));
    submerged_ = {};
    ++version_;
}

void Mesh::SetSubmerged(Submerged submerged) {
    // Asking for 500 of 300 triangles gives 300. SetData resets this, so set it after the new
    // data.
    submerged.triangles = std::min(submerged.triangles, triangles_);
    submerged_ = submerged;
}

void Mesh::Adopt(MeshData data) {
    data_ = Fitted(std::move(data));
    bounds_ = BoundsOf(data_);
    triangles_ = data_.TriangleCount();
    vertices_ = data_.VertexCount();
    if (placements_.empty()) return;
    const Bounds model = bounds_;
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const glm::mat4& placement : placements_) {
        const Bounds placed = model.Transformed(placement);
        lo = glm::min(lo, placed.Min());
        hi = glm::max(hi, placed.Max());
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    // A 200-triangle model at 50 placements counts as 10000.
    triangles_ *= placements_.size();
    vertices_ *= placements_.size();
}

}  // namespace sk
