// A height field cut into square tiles, each its own mesh, so the renderer culls what the camera does not
// see and a far band of ground can be drawn at a coarser level of detail.
//
//   auto tiles = sk::meshgen::TerrainTiles(heights, columns, rows, cellSize, {.tileCells = 16});
//   for (auto& tile : tiles) MakeObject(std::move(tile.mesh));   // already in world coordinates
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "platform/render/MeshData.h"

namespace sk::meshgen {

struct TileSettings {
    int tileCells = 16;      // cells along each side of a tile; the last row and column may be short
    int step = 1;            // > 1: every step-th grid point only (and each tile's last): a coarser level
    glm::vec2 origin{0.0f};  // world (x, z) of grid point (0, 0)
    // > 0: a wall this deep under every tile edge hides the cracks where tiles of two levels of detail meet.
    float skirtDepth = 0.0f;
    // > 0: each skirt hangs as deep as the crack a neighbour drawn at any step from 1 up to this one
    // (doubling) can leave under it, and a margin, instead of skirtDepth: most of a deep skirt is only ever
    // hidden behind the ground in front of it, and the rasterizer pays for every pixel of it that it
    // rejects. A side on the grid's border or beside a tile left out keeps skirtDepth: what meets it there
    // is other ground, or none.
    int coarsestStep = 0;
    std::vector<bool> keep;  // per tile, row-major over the tile grid; empty keeps every tile
};

struct TerrainTile {
    int column = 0, row = 0;  // of the tile in the tile grid
    MeshData mesh;
    // How many of the last triangles of `mesh` lie under the sea, once SinkSubmerged has found them.
    size_t submerged = 0;
};

// Tile count along a grid side of `points` points.
int TileCount(int points, int tileCells);

// Tiles of the columns x rows grid (heights as in GenerateHeights). At step 1 they have the same triangles
// and normals as HeightField and neighbouring tiles share their edge points exactly; coarser steps keep
// the grid's own points and normals and cover the same ground. Vertex colours are white; uvs are the world
// (x, z). Empty when the grid is not valid.
std::vector<TerrainTile> TerrainTiles(const std::vector<float>& heights, int columns, int rows,
                                      float cellSize, const TileSettings& settings);

// Reorders the triangles of `mesh` so that those wholly under `height` (every corner lower) come last,
// each group in its old order, and returns how many those are: the tail a sea at that height hides from
// above (Mesh::Submerged).
size_t SinkSubmerged(MeshData& mesh, float height);

}  // namespace sk::meshgen
