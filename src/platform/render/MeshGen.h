// Procedural meshes: every model the game shows is built here from a few numbers, so the game ships no art.
//
// Conventions shared by every generator:
//   - y is up, an object faces +z (forward) and its right is +x;
//   - triangles are counter-clockwise seen from outside; normals are unit length;
//   - each vertex carries its own colour (the renderer lights it), uvs are filled but rarely needed;
//   - basic shapes are centred on the origin; things that stand on the ground (trees, buildings) have their
//     base at y = 0; flat things (quads, water, runways) lie in the x-z plane at y = 0 facing up.
//
// Usage: build once, upload, and combine with MeshData::Append(part, transform) where a model needs several.
//   auto ring = sk::meshgen::Torus(6.0f, 0.6f, 32, 8, gold);
//   auto plane = sk::meshgen::BuildPlane(shape);  // body plus hinged parts, one scene object each
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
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
// Ring lying in the x-y plane around the z axis, so a plane flying along z passes through it.
MeshData Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
               const glm::vec4& color);
// Flat rectangle in the x-z plane facing +y, `width` along x and `depth` along z.
MeshData Quad(float width, float depth, const glm::vec4& color);
// Star outline in the x-y plane (one point straight up), extruded `thickness` along z, faces on +z and -z.
MeshData Star(float outerRadius, float innerRadius, float thickness, int points, const glm::vec4& color);

// ---- The player's plane -------------------------------------------------------------------------------

// Proportions and colours of a generated plane; lengths in metres. The fuselage runs along z with its
// centre at the origin; the nose points to +z.
struct PlaneShape {
    float fuselageLength = 6.0f;
    float fuselageRadius = 0.5f;
    float wingSpan = 8.0f;
    float wingChord = 1.4f;
    float wingZ = 0.5f;  // wing centre along the fuselage
    float wingY = 0.0f;  // wing height against the fuselage axis (negative: low wing)
    float tailSpan = 3.0f;
    float tailChord = 0.9f;
    float finHeight = 1.3f;
    float noseLength = 1.2f;  // engine cowling plus spinner, in front of the fuselage
    float propellerRadius = 1.0f;
    int wingCount = 1;  // 2 makes a biplane
    glm::vec4 bodyColor{0.92f, 0.3f, 0.22f, 1.0f};
    glm::vec4 wingColor{0.96f, 0.93f, 0.85f, 1.0f};
    glm::vec4 accentColor{0.2f, 0.45f, 0.85f, 1.0f};
    glm::vec4 propellerColor{0.25f, 0.22f, 0.2f, 1.0f};
};

// A moving piece of the plane. `mesh` is expressed relative to `pivot` (itself in body coordinates), so the
// piece can be its own child object placed at `pivot` and turned about its local axes.
struct PlanePart {
    std::string name;
    glm::vec3 pivot{0.0f};
    MeshData mesh;
};

struct PlaneModel {
    MeshData body;                     // fuselage, fixed wings and tail, fin, canopy, landing gear
    std::vector<PlanePart> sideWings;  // ailerons, two per wing; hinge on the wing's rear edge, turn about x
    PlanePart backWing;                // rudder; hinge on the fin's rear edge, turns about y
    PlanePart backSideLeft;            // elevators; hinge on the tailplane's rear edge, turn about x
    PlanePart backSideRight;
    PlanePart propeller;   // pivot at the hub, spins about z
    float groundY = 0.0f;  // lowest point of the wheels, in body coordinates
};

PlaneModel BuildPlane(const PlaneShape& shape);

// ---- Terrain ------------------------------------------------------------------------------------------

// A rectangle the terrain is pressed flat in (runways, landing zones), in height-field coordinates.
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
};

// Heights for a columns x rows grid (row-major: heights[row * columns + column]) whose point (c, r) sits at
// x = c * cellSize, z = r * cellSize. Deterministic for a seed; value-noise fBm, then the flat areas.
std::vector<float> GenerateHeights(int columns, int rows, float cellSize, uint32_t seed,
                                   const TerrainSettings& settings);

// Colour for a terrain vertex from its height and slope (0 flat .. 1 vertical, i.e. 1 - normal.y).
using TerrainColorFn = std::function<glm::vec4(float height, float slope)>;

// Grid mesh from (0, 0) to ((columns - 1) * cellSize, (rows - 1) * cellSize) in x-z, heights as in
// GenerateHeights, smooth normals from the neighbouring heights. Returns an empty mesh when columns or rows
// are below 2 or `heights` has the wrong size. Without `colorOf` the terrain is white.
MeshData HeightField(const std::vector<float>& heights, int columns, int rows, float cellSize,
                     const TerrainColorFn& colorOf);

// Ground height under (x, z) on exactly the triangles HeightField builds; clamps to the grid's edge.
float HeightAt(const std::vector<float>& heights, int columns, int rows, float cellSize, float x, float z);

// Flat water sheet in the x-z plane at y = 0, centred on the origin, split into subdivisions^2 cells so
// per-vertex fog and lighting do not stretch across one huge triangle.
MeshData Water(float width, float depth, const glm::vec4& color, int subdivisions = 8);

// ---- Scenery ------------------------------------------------------------------------------------------

// Runway along z centred on the origin at y = 0, with threshold stripes, centre-line dashes and edge lines
// raised a hair above the asphalt.
MeshData Runway(float length, float width);
// Block standing on y = 0, centred in x-z, with a roof ledge; `windows` adds a grid of panes on every wall.
MeshData Building(float width, float depth, float height, const glm::vec4& color, bool windows);

enum class TreeKind { Pine, Round };
// Tree standing on y = 0 and exactly `height` tall; `leafColor` alpha 0 picks the kind's own green.
MeshData Tree(float height, TreeKind kind, const glm::vec4& leafColor = glm::vec4(0.0f));
// Lumpy boulder around the origin, no wider than 1.2 * radius; flattened a little so it sits on the ground.
MeshData Rock(float radius, uint32_t seed);
// Small motor boat along z, bow at +z, waterline at y = 0.
MeshData Boat(float length, const glm::vec4& color);
// Supply crate: a cube `size` across, centred, with a darker frame on its edges.
MeshData Crate(float size, const glm::vec4& color = glm::vec4(0.72f, 0.52f, 0.3f, 1.0f));

}  // namespace sk::meshgen
