// What the GL backend keeps for a mesh or a texture once it is uploaded. Internal to platform/render; holds
// plain GL names (no GL headers here) and the context generation they belong to, so a handle made in a
// context that has since gone is re-made rather than used or deleted.
#pragma once
#include <cstdint>

namespace sk::gl {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    unsigned placementVbo = 0;  // an instanced mesh's placements, one matrix per copy
    int copies = 0;             // 1 for a plain mesh, drawn with the device's identity placement
    int generation = 0;         // 0: nothing uploaded
    uint64_t version = 0;
    int indexCount = 0;
    bool shortIndices = false;
    // Uploaded in the flat-face layout (FlatFaces.h), for the FLAT_FACES programs.
    bool flatFaces = false;
};

struct GpuTexture {
    unsigned id = 0;
    int generation = 0;
    uint64_t version = 0;
    int filter = -1, wrap = -1;  // sampler state last applied
};

// Deletes the GL objects if their context still lives; always resets the handle.
void Release(GpuMesh& mesh);
void Release(GpuTexture& texture);

}  // namespace sk::gl
