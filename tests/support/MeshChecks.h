// Checks every generated mesh must pass, for the engine's primitives and the game's models alike: buffers
// that agree, unit normals that match the winding, no slivers, closed surfaces where promised, and a
// table case that bounds the mesh and its triangle count.
#pragma once
#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "platform/render/MeshData.h"

namespace test {

struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};
};

Bounds BoundsOf(const sk::MeshData& mesh);
Bounds Box3(glm::vec3 lo, glm::vec3 hi);

glm::vec3 Corner(const sk::MeshData& m, size_t t, int k);
glm::vec3 FaceNormal(const sk::MeshData& m, size_t t);
glm::vec3 FaceCentre(const sk::MeshData& m, size_t t);

// Buffers agree, indices are in range, nothing is NaN, normals are unit length and agree with the winding,
// colours are displayable and no triangle is a zero-area sliver.
void ExpectWellFormed(const sk::MeshData& m);
// A closed, consistently wound surface uses every directed edge once and its reverse once. Vertices are
// welded by position, since flat shading and uv seams duplicate them.
void ExpectClosed(const sk::MeshData& m);

struct MeshCase {
    std::string name;
    sk::MeshData mesh;
    bool closed = false;
    bool outwardFromOrigin = false;  // every face turns away from the origin (convex or star-shaped solids)
    std::optional<Bounds> exact;     // bounding box must match
    std::optional<Bounds> within;    // bounding box must fit inside
    size_t maxTriangles = 100000;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const MeshCase& c, std::ostream* out);

// Well formed, within the case's bounds and triangle budget, closed and facing outward where it says so.
void ExpectMeshCase(const MeshCase& c);

}  // namespace test
