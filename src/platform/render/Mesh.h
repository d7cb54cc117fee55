// Triangles to draw: a MeshData kept in memory plus its bounds, uploaded to the GPU (one vertex array per
// mesh) the first time it is drawn and again after SetData. Shared between renderers by std::shared_ptr.
//
//   auto box = sk::Mesh::Create(sk::meshgen::Box({2, 2, 2}, red), "box");
#pragma once
#include <memory>
#include <string>

#include "platform/render/Bounds.h"
#include "platform/render/MeshData.h"

namespace sk {

namespace gl {
struct GpuMesh;
}

class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});

    const MeshData& Data() const { return data_; }
    void SetData(MeshData data);
    // Local, axis-aligned, around every vertex.
    const Bounds& GetBounds() const { return bounds_; }
    size_t TriangleCount() const { return data_.TriangleCount(); }
    size_t VertexCount() const { return data_.VertexCount(); }

    std::string name;

    uint64_t Version() const { return version_; }
    // Internal: the GL backend's upload state.
    gl::GpuMesh& Gpu() const { return *gpu_; }

private:
    MeshData data_;
    Bounds bounds_;
    uint64_t version_ = 1;
    std::unique_ptr<gl::GpuMesh> gpu_;
};

}  // namespace sk
