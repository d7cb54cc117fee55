// Faceted meshes (every triangle one normal and one colour) laid out for flat interpolation: each
// triangle's last vertex, the one a flat-interpolated value is taken from, carries its face's values, and
// its other two corners borrow any vertex at the same place (position and texture coordinate). A faceted mesh
// built the usual way has three vertices of its own per triangle; laid out like this it has about one, so the
// vertex stage, which a software rasterizer runs on the caller's thread alone, does a third of the work.
#pragma once
#include <optional>

#include "platform/render/MeshData.h"

namespace sk {

// The same triangles, in the same order and winding, each ending on a vertex with its face's values. A
// mesh may have a few smooth triangles (corners that differ in normal or colour, such as
// a tree's trunk under its faceted crown): they become flat, with their plane's normal. No value if more
// than a quarter of the triangles are smooth, if an edge is longer than `longestEdge`, or if the mesh has
// no normals.
std::optional<MeshData> FlatFaceLayout(const MeshData& mesh, float longestEdge);

}  // namespace sk
