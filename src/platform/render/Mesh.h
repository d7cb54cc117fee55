// Triangles to draw: a MeshData plus its bounds, uploaded to the GPU (one vertex array per mesh) the first
// time it is drawn and again after SetData. Shared between renderers by std::shared_ptr. Once uploaded the
// GPU holds the only copy (on a software rasterizer both copies would sit in the same memory): a context
// opened after that one cannot draw the mesh until it is given its data again. An instanced mesh is one
// model drawn at many placements in one call, holding the model once however many copies it stands for.
//
//   auto box = sk::Mesh::Create(sk::meshgen::Box({2, 2, 2}, red), "box");
//   auto wood = sk::Mesh::Instanced(art::ModelOf(PropKind::Pine), treeTransforms, "wood");
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/MeshData.h"

namespace sk {

namespace gl {
struct GpuMesh;
}

// The axis-aligned box around every vertex of `data` (empty data: a point at the origin).
Bounds BoundsOf(const MeshData& data);

class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});
    // `model` at each of `placements` (rotations, uniform scales and moves). Bounds and counts are those of
    // all the copies together; no placements: nothing to draw.
    static std::shared_ptr<Mesh> Instanced(MeshData model, std::vector<glm::mat4> placements,
                                           std::string name = {});

    // Empty once uploaded; an instanced mesh's is its model.
    const MeshData& Data() const { return data_; }
    // Empty for a plain mesh.
    const std::vector<glm::mat4>& Placements() const { return placements_; }
    // New triangles: whatever was submerged is not any more.
    void SetData(MeshData data);

    // (A plain mesh only.) The last `triangles` triangles lie wholly under `height` (in the mesh's own
    // coordinates; the mesh is placed without rotation), beneath an opaque surface there (the sea): the
    // renderer leaves them out while the camera and its near plane are above that surface, and draws them
    // from under it.
    struct Submerged {
        float height = 0.0f;
        size_t triangles = 0;
    };
    void SetSubmerged(Submerged submerged);  // at most every triangle
    const Submerged& GetSubmerged() const { return submerged_; }
    // Local, axis-aligned, around every vertex.
    const Bounds& GetBounds() const { return bounds_; }
    size_t TriangleCount() const { return triangles_; }
    size_t VertexCount() const { return vertices_; }

    std::string name;

    uint64_t Version() const { return version_; }
    // Internal: the GL backend's upload state, and its hand-over of the data once uploaded.
    gl::GpuMesh& Gpu() const { return *gpu_; }
    void DropData() const { data_ = MeshData{}; }

private:
    void Adopt(MeshData data);

    mutable MeshData data_;  // until uploaded
    std::vector<glm::mat4> placements_;
    size_t triangles_ = 0, vertices_ = 0;
    Bounds bounds_;
    Submerged submerged_;
    uint64_t version_ = 1;
    std::unique_ptr<gl::GpuMesh> gpu_;
};

}  // namespace sk
