/*
 * Copies the mesh, then raises the revision and reports the change.
 */
#include "platform/physics/MeshCollider.h"

namespace sk {

void MeshCollider::SetMesh(const MeshData& mesh) {
    positions_ = mesh.positions;
    indices_ = mesh.indices;
    ++revision_;
    ShapeChanged();
}

}  // namespace sk
