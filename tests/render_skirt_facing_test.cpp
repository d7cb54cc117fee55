// The renderer skips the back faces of a ground tile whenever the camera is above it; that only leaves no
// holes if every skirt faces out of its tile, the way a neighbour looks at it through the crack between two
// levels of detail, and every ground triangle faces up.
#include <gtest/gtest.h>

#include "platform/render/MeshGen.h"
#include "platform/render/TerrainTiles.h"

namespace sk::meshgen {
namespace {

struct FacingCase {
    const char* name;
    int step, tileCells;
};

class SkirtFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(SkirtFacing, GroundFacesUpAndSkirtsFaceOutOfTheirTile) {
    const FacingCase& c = GetParam();
    constexpr int kPoints = 33;
    constexpr float kCell = 8.0f;
    const std::vector<float> heights = GenerateHeights(kPoints, kPoints, kCell, 5, {});
    TileSettings tiling;
    tiling.tileCells = c.tileCells;
    tiling.step = c.step;
    tiling.skirtDepth = 20.0f;
    const auto tiles = TerrainTiles(heights, kPoints, kPoints, kCell, tiling);
    ASSERT_FALSE(tiles.empty());
    for (const TerrainTile& tile : tiles) {
        const MeshData& mesh = tile.mesh;
        auto below = [&](uint32_t i) {
            const glm::vec3 p = mesh.positions[i];
            return p.y < HeightAt(heights, kPoints, kPoints, kCell, p.x, p.z) - 1.0f;
        };
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : mesh.positions) {
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
        const glm::vec2 centre = 0.5f * (lo + hi);
        // The winding that faces the viewer, whichever handedness the projection gives it: the first ground
        // triangle's. Every other one must agree.
        float upSign = 0.0f;
        int skirts = 0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
            const glm::vec3 a = mesh.positions[ia], b = mesh.positions[ib], cc = mesh.positions[ic];
            const glm::vec3 n = glm::cross(b - a, cc - a);
            if (!below(ia) && !below(ib) && !below(ic)) {
                if (upSign == 0.0f) upSign = n.y > 0.0f ? 1.0f : -1.0f;
                EXPECT_GT(upSign * n.y, 0.0f)
                    << "ground triangle " << t / 3 << " of tile " << tile.column << "," << tile.row;
                continue;
            }
            ++skirts;
            const glm::vec3 middle = (a + b + cc) / 3.0f;
            const glm::vec2 out = glm::vec2(middle.x, middle.z) - centre;
            EXPECT_GT(upSign * glm::dot(glm::vec2(n.x, n.z), out), 0.0f)
                << "skirt triangle " << t / 3 << " of tile " << tile.column << "," << tile.row;
        }
        EXPECT_GT(skirts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SkirtFacing,
                         ::testing::Values(FacingCase{"FullDetail", 1, 16}, FacingCase{"Coarser", 2, 16},
                                           FacingCase{"Coarsest", 4, 8}, FacingCase{"ShortLastTiles", 1, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sk::meshgen
