// The ground cut into tiles: together the tiles are exactly the height field (every cell once, the same
// triangles the plane lands on), neighbours agree on their shared edges, and skirts hang only where asked.
#include "platform/render/TerrainTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/render/MeshGen.h"

namespace sk::meshgen {
namespace {

struct TileCase {
    const char* name;
    int columns, rows, tileCells;
    glm::vec2 origin;
    int tilesAcross, tilesDown;
};

class Tiling : public ::testing::TestWithParam<TileCase> {};

// Quantised (x, z) of a point, so equal grid points compare equal whatever the float path.
std::pair<long, long> Key(const glm::vec3& p) {
    return {std::lround(p.x * 64.0f), std::lround(p.z * 64.0f)};
}

TEST_P(Tiling, CoversTheFieldOnceWithSharedEdges) {
    const TileCase& c = GetParam();
    constexpr float kCell = 8.0f;
    TerrainSettings land;
    land.origin = c.origin;
    const std::vector<float> heights = GenerateHeights(c.columns, c.rows, kCell, 3, land);
    TileSettings tiling;
    tiling.tileCells = c.tileCells;
    tiling.origin = c.origin;
    const auto tiles = TerrainTiles(heights, c.columns, c.rows, kCell, tiling);
    ASSERT_EQ(tiles.size(), static_cast<size_t>(c.tilesAcross * c.tilesDown));
    EXPECT_EQ(TileCount(c.columns, c.tileCells), c.tilesAcross);
    EXPECT_EQ(TileCount(c.rows, c.tileCells), c.tilesDown);

    // Every point of every tile sits on the field (same height as the physics reads there), and points
    // shared by several tiles have one height and one normal.
    std::map<std::pair<long, long>, std::pair<float, glm::vec3>> seen;
    std::multiset<std::tuple<long, long, long, long, long, long>> triangles;
    for (const TerrainTile& tile : tiles) {
        const MeshData& m = tile.mesh;
        for (size_t i = 0; i < m.positions.size(); ++i) {
            const glm::vec3& p = m.positions[i];
            EXPECT_NEAR(p.y, HeightAt(heights, c.columns, c.rows, kCell, p.x - c.origin.x, p.z - c.origin.y),
                        1e-4f);
            auto [it, fresh] = seen.emplace(Key(p), std::pair{p.y, m.normals[i]});
            if (!fresh) {
                EXPECT_EQ(it->second.first, p.y) << "tiles disagree on an edge at " << p.x << "," << p.z;
                EXPECT_LT(glm::distance(it->second.second, m.normals[i]), 1e-6f);
            }
        }
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            auto a = Key(m.positions[m.indices[t]]), b = Key(m.positions[m.indices[t + 1]]),
                 d = Key(m.positions[m.indices[t + 2]]);
            triangles.insert({a.first, a.second, b.first, b.second, d.first, d.second});
        }
    }
    EXPECT_EQ(seen.size(), heights.size()) << "some grid point is in no tile";

    // The same triangles, each once, as the whole field in one mesh.
    const MeshData whole = HeightField(heights, c.columns, c.rows, kCell, {});
    ASSERT_EQ(triangles.size(), whole.TriangleCount());
    const glm::vec3 shift(c.origin.x, 0.0f, c.origin.y);
    for (size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
        auto a = Key(whole.positions[whole.indices[t]] + shift),
             b = Key(whole.positions[whole.indices[t + 1]] + shift),
             d = Key(whole.positions[whole.indices[t + 2]] + shift);
        const auto found = triangles.find({a.first, a.second, b.first, b.second, d.first, d.second});
        ASSERT_NE(found, triangles.end()) << "a cell of the field is missing from the tiles";
        triangles.erase(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, Tiling,
                         ::testing::Values(TileCase{"Even", 33, 33, 8, {0, 0}, 4, 4},
                                           TileCase{"ShortLastTiles", 30, 21, 8, {0, 0}, 4, 3},
                                           TileCase{"OneTile", 9, 9, 16, {0, 0}, 1, 1},
                                           TileCase{"Moved", 17, 25, 4, {-512, 96}, 4, 6},
                                           TileCase{"OneCellTiles", 4, 3, 1, {0, 0}, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

int SkirtPoints(const MeshData& mesh, const std::vector<float>& heights, int columns, float cell) {
    int below = 0;
    for (const glm::vec3& p : mesh.positions)
        below += p.y < HeightAt(heights, columns, columns, cell, p.x, p.z) - 1.0f;
    return below;
}

// Ground covered in x-z by the upward-facing triangles.
float AreaCovered(const MeshData& mesh) {
    float area = 0.0f;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        area += std::abs(0.5f * ((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)));
    }
    return area;
}

struct LevelCase {
    int step, tileCells;
    size_t triangles;  // per tile, without skirts
    int skirtPoints;   // per tile: a low point under each edge point, each of the four sides its own
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, CoarserLevelsCoverTheSameGroundOnTheFieldsOwnPoints) {
    const LevelCase& c = GetParam();
    constexpr int kPoints = 17;
    constexpr float kCell = 8.0f;
    const std::vector<float> heights = GenerateHeights(kPoints, kPoints, kCell, 9, {});
    TileSettings tiling;
    tiling.tileCells = c.tileCells;
    tiling.step = c.step;
    const auto bare = TerrainTiles(heights, kPoints, kPoints, kCell, tiling);
    tiling.skirtDepth = 20.0f;
    const auto skirted = TerrainTiles(heights, kPoints, kPoints, kCell, tiling);
    ASSERT_EQ(bare.size(), skirted.size());
    float area = 0.0f;
    for (size_t i = 0; i < bare.size(); ++i) {
        EXPECT_EQ(bare[i].mesh.TriangleCount(), c.triangles);
        EXPECT_EQ(SkirtPoints(bare[i].mesh, heights, kPoints, kCell), 0);
        EXPECT_EQ(SkirtPoints(skirted[i].mesh, heights, kPoints, kCell), c.skirtPoints);
        // The skirts hang from the tile's own edge points (no second copy of them) and take two triangles
        // an edge segment.
        EXPECT_EQ(skirted[i].mesh.positions.size(), bare[i].mesh.positions.size() + c.skirtPoints);
        EXPECT_EQ(skirted[i].mesh.TriangleCount(), c.triangles + 2u * static_cast<size_t>(c.skirtPoints - 4));
        area += AreaCovered(bare[i].mesh);
        for (const glm::vec3& p : bare[i].mesh.positions) {
            // On the grid's own points, at their own heights.
            const float gx = p.x / kCell, gz = p.z / kCell;
            EXPECT_FLOAT_EQ(gx, std::round(gx));
            EXPECT_FLOAT_EQ(gz, std::round(gz));
            EXPECT_EQ(p.y, heights[static_cast<size_t>(std::lround(gz)) * kPoints + std::lround(gx)]);
        }
    }
    EXPECT_NEAR(area, 128.0f * 128.0f, 1e-2f) << "the tiles leave a hole or overlap";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Levels,
    ::testing::Values(LevelCase{1, 8, 8 * 8 * 2, 4 * 9}, LevelCase{2, 8, 4 * 4 * 2, 4 * 5},
                      LevelCase{4, 16, 4 * 4 * 2, 4 * 5},
                      // A step that does not divide the tile: a short last row and column.
                      LevelCase{3, 8, 3 * 3 * 2, 4 * 4}));

// Along the line x = `x`: the tile's edge (its own points, at the field's heights) and its skirt's foot,
// each as (z, y) in z order.
struct Side {
    std::vector<glm::vec2> edge, foot;
};
Side SideAt(const MeshData& mesh, const std::vector<float>& heights, int columns, float cell, float x) {
    // The skirt on that line is the triangles standing in it (a corner's other skirt only touches it).
    std::set<uint32_t> wall;
    auto on = [&](uint32_t i) { return std::abs(mesh.positions[i].x - x) < 1e-3f; };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        if (on(mesh.indices[t]) && on(mesh.indices[t + 1]) && on(mesh.indices[t + 2]))
            wall.insert(mesh.indices.begin() + static_cast<long>(t),
                        mesh.indices.begin() + static_cast<long>(t) + 3);
    Side side;
    for (uint32_t i : wall) {
        const glm::vec3& p = mesh.positions[i];
        const float ground = HeightAt(heights, columns, columns, cell, p.x, p.z);
        (p.y < ground - 1e-3f ? side.foot : side.edge).push_back({p.z, p.y});
    }
    for (auto* line : {&side.edge, &side.foot})
        std::sort(line->begin(), line->end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    return side;
}
float Along(const std::vector<glm::vec2>& line, float z) {
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (z <= line[i + 1].x + 1e-3f) {
            const float t = (z - line[i].x) / (line[i + 1].x - line[i].x);
            return line[i].y + (line[i + 1].y - line[i].y) * t;
        }
    return line.back().y;
}

TEST(TerrainTiles, ShallowSkirtsStillCloseEveryCrackBetweenLevels) {
    // 4 x 4 tiles at steps 1, 2 and 4 on rough ground; any two side by side may differ in level.
    constexpr int kPoints = 33;
    constexpr float kCell = 8.0f;
    TerrainSettings rough;
    rough.hillHeight = 60.0f;
    rough.featureSize = 60.0f;
    const std::vector<float> heights = GenerateHeights(kPoints, kPoints, kCell, 5, rough);
    TileSettings tiling;
    tiling.tileCells = 8;
    tiling.skirtDepth = 20.0f;
    tiling.coarsestStep = 4;
    std::vector<std::vector<TerrainTile>> levels;
    for (int step : {1, 2, 4}) {
        tiling.step = step;
        levels.push_back(TerrainTiles(heights, kPoints, kPoints, kCell, tiling));
        ASSERT_EQ(levels.back().size(), 16u);
    }
    float depths = 0.0f, deepestCrack = 0.0f;
    int feet = 0;
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column < 4; ++column) {
            const float x = static_cast<float>(column * 8) * kCell;
            for (const auto& a : levels)
                for (const auto& b : levels) {
                    const Side west =
                        SideAt(a[static_cast<size_t>(row * 4 + column - 1)].mesh, heights, kPoints, kCell, x);
                    const Side east =
                        SideAt(b[static_cast<size_t>(row * 4 + column)].mesh, heights, kPoints, kCell, x);
                    ASSERT_GE(west.foot.size(), 2u);
                    ASSERT_GE(east.edge.size(), 2u);
                    for (int i = 0; i <= 8; ++i) {
                        const float z = static_cast<float>(row * 8 + i) * kCell;
                        const float crack = Along(west.edge, z) - Along(east.edge, z);
                        deepestCrack = std::max(deepestCrack, std::abs(crack));
                        // The west tile's skirt reaches under the east tile's edge, wherever that lies.
                        EXPECT_LT(Along(west.foot, z), Along(east.edge, z) - 0.4f)
                            << "a crack at x " << x << ", z " << z;
                        depths += Along(west.edge, z) - Along(west.foot, z);
                        ++feet;
                    }
                }
        }
    ASSERT_GT(deepestCrack, 1.0f) << "the ground is too smooth to show anything";
    // On ground this rough too, well short of the depth the rim keeps.
    EXPECT_LT(depths / static_cast<float>(feet), 10.0f) << "inner skirts hang about as deep as their cracks";
    // The grid's border has nothing of this grid beyond it: the full depth.
    const Side border = SideAt(levels[0][0].mesh, heights, kPoints, kCell, 0.0f);
    for (const glm::vec2& foot : border.foot) EXPECT_NEAR(Along(border.edge, foot.x) - foot.y, 20.0f, 1e-3f);
}

TEST(TerrainTiles, KeepsOnlyTheTilesAskedForAndRefusesABadGrid) {
    const std::vector<float> heights(9 * 9, 1.0f);
    TileSettings tiling;
    tiling.tileCells = 4;
    tiling.keep = {true, false, false, true};
    const auto tiles = TerrainTiles(heights, 9, 9, 1.0f, tiling);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(std::pair(tiles[0].column, tiles[0].row), std::pair(0, 0));
    EXPECT_EQ(std::pair(tiles[1].column, tiles[1].row), std::pair(1, 1));
    EXPECT_TRUE(TerrainTiles(heights, 9, 8, 1.0f, {}).empty());
    EXPECT_TRUE(TerrainTiles(heights, 9, 9, 0.0f, {}).empty());
}

TEST(SinkSubmerged, MovesTheTrianglesWhollyUnderTheSurfaceLastInOrder) {
    // One triangle per case, named by its corners' heights against a surface at 0.
    struct Case {
        const char* name;
        float a, b, c;
        bool under;
    };
    const Case cases[] = {
        {"deep", -5.0f, -6.0f, -7.0f, true},
        {"a corner above", -5.0f, -6.0f, 0.5f, false},
        {"a corner on the surface", -1.0f, -1.0f, 0.0f, false},
        {"all above", 1.0f, 2.0f, 3.0f, false},
        {"just under", -0.01f, -0.01f, -0.01f, true},
    };
    MeshData mesh;
    for (const Case& c : cases) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (float y : {c.a, c.b, c.c}) mesh.positions.push_back({0.0f, y, 0.0f});
        for (uint32_t k = 0; k < 3; ++k) mesh.indices.push_back(first + k);
    }
    ASSERT_EQ(SinkSubmerged(mesh, 0.0f), 2u);
    // Dry ones first, then the submerged ones, each in the order they came.
    const std::vector<uint32_t> firstCorners = {3, 6, 9, 0, 12};
    ASSERT_EQ(mesh.TriangleCount(), firstCorners.size());
    for (size_t t = 0; t < firstCorners.size(); ++t) {
        EXPECT_EQ(mesh.indices[t * 3], firstCorners[t]) << "triangle " << t;
        EXPECT_EQ(mesh.indices[t * 3 + 2], firstCorners[t] + 2) << "triangle " << t;
    }
    EXPECT_EQ(SinkSubmerged(mesh, -100.0f), 0u) << "nothing lies under a surface below it all";
}

}  // namespace
}  // namespace sk::meshgen
