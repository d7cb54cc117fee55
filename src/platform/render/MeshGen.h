// Procedural meshes: basic shapes, extrusions and terrain built from a few numbers, so a model needs no
// files. MeshParts.h has the smaller building blocks these are made of.
//
// Conventions shared by every generator:
//   - y is up, an object faces +z (forward) and its right is +x;
//   - triangles are counter-clockwise seen from outside; normals are unit length;
//   - each vertex carries its own colour (the renderer lights it), uvs are filled but rarely needed;
//   - basic shapes are centred on the origin; flat things (quads, water) lie in the x-z plane at y = 0
//     facing up.
//
// Usage: build once, upload, and combine with MeshData::Append(part, transform) where a model needs several.
//   auto hoop = sk::meshgen::Torus(6.0f, 0.6f, 32, 8, gold);
//   auto ground = sk::meshgen::HeightField(heights, columns, rows, cellSize, colorOf);
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace sk::meshgen {

// ---- Basic shapes -------------------------------------------------------------------------------------

// Axis-aligned box, `size` across in x, y, z; flat faces.
MeshData Box(const glm::vec3& size, const glm::vec4& color);
// UV sphere with smooth normals; `segments` around y (>= 3), `rings` from pole to pole (>= 2).
MeshData Sphere(float radius, int segments, int rings, const glm::vec4& color);
// Cylinder along y from -height/2 to +height/2; smooth sides, flat caps when `capped`.
MeshData Cylinder(float radius, float height, int segments, const glm::vec4& color, bool capped = true);
// Cone along y: base circle at -height/2, apex at +height/2; smooth sides, flat base when `capped`.
MeshData Cone(float radius, float height, int segments, const glm::vec4& color, bool capped = true);
// Doughnut lying in the x-y plane around the z axis, so something moving along z passes through its hole.
MeshData Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
               const glm::vec4& color);
// Flat rectangle in the x-z plane facing +y, `width` along x and `depth` along z.
MeshData Quad(float width, float depth, const glm::vec4& color);
// Outline in the x-y plane, counter-clockwise seen from +z, extruded `thickness` along z and centred on
// z = 0, with flat faces on +z and -z. The caps are fans round the centroid, so a concave outline works as
// long as the whole of it is seen from there.
MeshData Prism(const std::vector<glm::vec2>& outline, float thickness, const glm::vec4& color);

// A coarse form of `mesh` for far off: vertices in one cube of a grid `cell` across become one, at their
// average position and colour, and the triangles that collapse go. Normals come from the faces that
// remain, turned to the side the original ones faced; the winding is kept.
MeshData Clustered(const MeshData& mesh, float cell);

// ---- Terrain ------------------------------------------------------------------------------------------

// A rectangle the terrain is pressed flat in (a strip to land on, a level pad), in height-field coordinates.
struct FlatArea {
    glm::vec2 centre{0.0f};     // (x, z)
    glm::vec2 halfSize{10.0f};  // half extents along the area's own x and z before turning
    float yawDegrees = 0.0f;    // turn about +y
    float height = 0.0f;        // ground level inside the rectangle
    float blend = 20.0f;        // distance outside it over which the ground eases back to its own height
};

struct TerrainSettings {
    float baseHeight = 4.0f;     // average ground level
    float hillHeight = 40.0f;    // the highest crests rise about this far above baseHeight
    float valleyDepth = 15.0f;   // the deepest valleys sink about this far below baseHeight
    float featureSize = 200.0f;  // width of the largest hills, in metres
    int octaves = 4;
    float roughness = 0.5f;  // share of amplitude each finer octave keeps
    std::vector<FlatArea> flatAreas;
    glm::vec2 origin{0.0f};  // world (x, z) of grid point (0, 0): grids with other origins continue the land
};

// Heights for a columns x rows grid (row-major: heights[row * columns + column]) whose point (c, r) sits at
// x = origin.x + c * cellSize, z = origin.y + r * cellSize. Deterministic for a seed; value-noise fBm, then
// the flat areas.
std::vector<float> GenerateHeights(int columns, int rows, float cellSize, uint32_t seed,
                                   const TerrainSettings& settings);

// Colour for a terrain vertex from its height and slope (0 flat .. 1 vertical, i.e. 1 - normal.y).
using TerrainColorFn = std::function<glm::vec4(float height, float slope)>;

// Grid mesh from (0, 0) to ((columns - 1) * cellSize, (rows - 1) * cellSize) in x-z, heights as in
// GenerateHeights, smooth normals from the neighbouring heights. Returns an empty mesh when columns or rows
// are below 2 or `heights` has the wrong size. Without `colorOf` the terrain is white.
MeshData HeightField(const std::vector<float>& heights, int columns, int rows, float cellSize,
                     const TerrainColorFn& colorOf);

// Smooth normal of grid point (c, r) from its neighbours' heights (the grid must be valid).
glm::vec3 GridNormal(const std::vector<float>& heights, int columns, int rows, float cellSize, int c, int r);

// Ground height under (x, z) on exactly the triangles HeightField builds; clamps to the grid's edge.
float HeightAt(const std::vector<float>& heights, int columns, int rows, float cellSize, float x, float z);

// Flat water sheet in the x-z plane at y = 0, centred on the origin, split into subdivisions^2 cells so
// per-vertex fog and lighting do not stretch across one huge triangle.
MeshData Water(float width, float depth, const glm::vec4& color, int subdivisions = 8);

}  // namespace sk::meshgen
