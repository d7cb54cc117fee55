// The engine's mesh primitives and terrain: well formed, where their parameters say, and the height
// field's read-out agreeing with its triangles.
#include "platform/render/MeshGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "support/MeshChecks.h"

namespace sk::meshgen {
namespace {

using test::BoundsOf;
using test::Box3;
using test::Corner;
using test::ExpectWellFormed;
using test::FaceCentre;
using test::FaceNormal;
using test::MeshCase;

const glm::vec4 kRed{1, 0, 0, 1};

// A plus sign: concave, but every corner is in sight of its centre.
const std::vector<glm::vec2> kPlusOutline = {{1, -3}, {1, -1}, {3, -1}, {3, 1},   {1, 1},   {1, 3},
                                             {-1, 3}, {-1, 1}, {-3, 1}, {-3, -1}, {-1, -1}, {-1, -3}};

// The boxes follow from the parameters: the torus reaches 3 + 0.5 = 3.5 in x and y, and the 33 by
// 25 height field spans 32 × 4 = 128 by 24 × 4 = 96. The coarse sphere and the height field give
// only a box to stay within, because a three-sided sphere does not reach its radius on every axis
// and terrain heights are not known beforehand. Counts follow too: the torus has 24 × 8 quads of
// two triangles, 384.
std::vector<MeshCase> Cases() {
    TerrainSettings terrain;
    // In order: centre, half extents, yaw in degrees, height and blend width. The area lies on the
    // 128 by 96 grid, so the height field case includes a flattened patch.
    terrain.flatAreas.push_back({{60, 40}, {8, 30}, 20, 3, 10});
    const auto heights = GenerateHeights(33, 25, 4.0f, 5, terrain);

    std::vector<MeshCase> cases = {
        {"Box", Box({2, 4, 6}, kRed), true, true, Box3({-1, -2, -3}, {1, 2, 3}), {}, 12},
        {"Sphere", Sphere(1.5f, 12, 8, kRed), true, true, Box3(glm::vec3(-1.5f), glm::vec3(1.5f)), {}, 200},
        {"CoarseSphere", Sphere(1.0f, 3, 2, kRed), true, true, {}, Box3(glm::vec3(-1), glm::vec3(1)), 6},
        {"Cylinder", Cylinder(1, 2, 16, kRed, true), true, true, Box3({-1, -1, -1}, {1, 1, 1}), {}, 64},
        {"OpenCylinder",
         Cylinder(1, 2, 16, kRed, false),
         false,
         false,
         Box3({-1, -1, -1}, {1, 1, 1}),
         {},
         32},
        {"Cone", Cone(1, 2, 16, kRed), true, true, Box3({-1, -1, -1}, {1, 1, 1}), {}, 32},
        {"Torus",
         Torus(3, 0.5f, 24, 8, kRed),
         true,
         false,
         Box3({-3.5f, -3.5f, -0.5f}, {3.5f, 3.5f, 0.5f}),
         {},
         384},
        {"Quad", Quad(4, 6, kRed), false, false, Box3({-2, 0, -3}, {2, 0, 3}), {}, 2},
        {"Prism", Prism(kPlusOutline, 0.5f, kRed), true, true, Box3({-3, -3, -0.25f}, {3, 3, 0.25f}), {}, 48},
        {"Water", Water(100, 80, kRed, 4), false, false, Box3({-50, 0, -40}, {50, 0, 40}), {}, 32},
        {"HeightField",
         HeightField(heights, 33, 25, 4.0f, {}),
         false,
         false,
         {},
         Box3({0, -100, 0}, {128, 100, 96}),
         2 * 32 * 24},
    };
    return cases;
}

class MeshGenCase : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshGenCase, IsWellFormedAndWithinBounds) {
    test::ExpectMeshCase(GetParam());
}

// The row's name becomes the test's name, so each must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(AllGenerators, MeshGenCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

TEST(MeshGenShapes, SphereAndTorusSurfacesLieAtTheirRadii) {
    const MeshData sphere = Sphere(2.5f, 9, 7, kRed);
    for (const glm::vec3& p : sphere.positions) EXPECT_NEAR(glm::length(p), 2.5f, 1e-4f);

    const float major = 4.0f, minor = 0.75f;
    const MeshData torus = Torus(major, minor, 20, 7, kRed);
    // Drops z and scales the direction to the major radius, giving the closest point of the tube's
    // centre line: (4.75, 0, 0) maps to (4, 0, 0), a distance of 0.75. It would be undefined on
    // the z axis, but the tube stays at least 3.25 away from it.
    auto nearestOnCircle = [&](const glm::vec3& p) { return major * glm::normalize(glm::vec3(p.x, p.y, 0)); };
    for (const glm::vec3& p : torus.positions)
        EXPECT_NEAR(glm::distance(p, nearestOnCircle(p)), minor, 1e-4f);
    // The tube is not convex as a whole, but every face must turn away from the tube's own centre line.
    for (size_t t = 0; t < torus.TriangleCount(); ++t) {
        const glm::vec3 c = FaceCentre(torus, t);
        // On the inner side of the ring the right direction points toward the torus's middle, so a
        // test against the origin would reject good faces there.
        EXPECT_GT(glm::dot(FaceNormal(torus, t), c - nearestOnCircle(c)), 0.0f);
    }
}

// ---- Terrain --------------------------------------------------------------------------------------------

TEST(MeshGenTerrain, HeightsAreDeterministicPerSeed) {
    const TerrainSettings s;
    const auto a = GenerateHeights(40, 30, 10.0f, 11, s);
    ASSERT_EQ(a.size(), 40u * 30u);
    // Compared exactly, without a tolerance: the same seed must repeat each height to the last
    // bit.
    EXPECT_EQ(a, GenerateHeights(40, 30, 10.0f, 11, s));
    const auto b = GenerateHeights(40, 30, 10.0f, 12, s);
    float largest = 0.0f;
    // One point that differs by more than 5 is enough; two seeds may well come close to each other
    // elsewhere.
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    EXPECT_GT(largest, 5.0f);
}

TEST(MeshGenTerrain, HillsRiseAndValleysFlood) {
    // Used only by the checks here. The generator is not given it.
    const float waterLevel = 0.0f;
    TerrainSettings s;
    s.baseHeight = 4.0f;
    s.hillHeight = 40.0f;
    s.valleyDepth = 15.0f;
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
        // With these settings heights must lie between 4 - 15 = -11 and 4 + 40 = 44. Within that
        // range each seed must also dip below -2 and rise above 24, so a nearly level terrain
        // fails.
        const auto h = GenerateHeights(128, 128, 8.0f, seed, s);
        const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
        EXPECT_LT(*lo, waterLevel - 2.0f) << "seed " << seed;
        EXPECT_GT(*hi, s.baseHeight + 0.5f * s.hillHeight) << "seed " << seed;
        EXPECT_GE(*lo, s.baseHeight - s.valleyDepth - 1e-3f);
        EXPECT_LE(*hi, s.baseHeight + s.hillHeight + 1e-3f);
    }
}

// Distance from (x, z) to the outside of the area's rectangle, computed independently of the generator.
float OutsideBy(const FlatArea& a, float x, float z) {
    // The area's centre is a 2D point, so its y holds the world's z.
    const glm::vec2 d(x - a.centre.x, z - a.centre.y);
    const float yaw = glm::radians(a.yawDegrees);
    const glm::vec2 across(std::cos(yaw), -std::sin(yaw));  // the area's own x after turning
    const glm::vec2 along(std::sin(yaw), std::cos(yaw));    // its own z (forward)
    // At a yaw of 90 degrees, along is (1, 0), so a point 50 units away in x becomes local (0,
    // 50): the long side now runs along x.
    const glm::vec2 local(glm::dot(d, across), glm::dot(d, along));
    // Inside the rectangle, and on its edge, both parts clamp to zero. Beyond a corner the
    // distance is the straight line to it: with half extents (12, 80), local (15, 84) leaves (3,
    // 4), which is 5.
    return glm::length(glm::max(glm::abs(local) - a.halfSize, glm::vec2(0.0f)));
}

TEST(MeshGenTerrain, FlatAreasArePressedFlatAndBlendBack) {
    const int cols = 64, rows = 64;
    const float cell = 5.0f;
    for (float yaw : {0.0f, 30.0f, 90.0f}) {
        SCOPED_TRACE("yaw " + std::to_string(yaw));
        TerrainSettings natural;
        TerrainSettings s = natural;
        const FlatArea runway{{150, 170}, {12, 80}, yaw, 7.5f, 25.0f};
        s.flatAreas.push_back(runway);
        const auto flat = GenerateHeights(cols, rows, cell, 9, s);
        const auto wild = GenerateHeights(cols, rows, cell, 9, natural);
        // The furthest any natural height can lie from the runway's: the full hill and valley
        // range plus the gap between the base height and the runway.
        const float range =
            natural.hillHeight + natural.valleyDepth + std::abs(natural.baseHeight - runway.height);
        int inside = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const size_t i = static_cast<size_t>(r * cols + c);
                const float d = OutsideBy(runway, c * cell, r * cell);
                if (d <= 0.0f) {
                    ++inside;
                    EXPECT_EQ(flat[i], runway.height);
                } else if (d >= runway.blend) {
                    // Past the blend width the terrain must be exactly what it would be without
                    // the area.
                    EXPECT_EQ(flat[i], wild[i]);
                } else {
                    // Eases out of the flat: no step at the rectangle's edge.
                    const float t = d / runway.blend;
                    // A smoothstep t*t*(3 - 2t) never exceeds 3*t*t, so it fits under this bound.
                    // At 5 units out of 25, t is 0.2 and the deviation may reach 0.12 of the
                    // range; a straight-line blend could reach 0.2.
                    EXPECT_LE(std::abs(flat[i] - runway.height), range * 3.0f * t * t + 1e-3f);
                }
            }
        }
        // Guards against a check that passes because no grid point fell inside. Unturned, the area
        // covers 5 columns by 33 rows, or 165 points.
        EXPECT_GT(inside, 100);
        // The mesh over the area is level with straight-up normals away from its rim.
        const MeshData mesh = HeightField(flat, cols, rows, cell, {});
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const glm::vec3 p = mesh.positions[i];
            if (OutsideBy(runway, p.x, p.z) <= 0.0f) {
                EXPECT_EQ(p.y, runway.height);
            }
            // Shrinks the area by two cells on each side, to half extents of 2 by 70. A vertex
            // normal depends on neighbouring heights, so near the rim it may already lean with the
            // blend.
            if (OutsideBy({runway.centre, runway.halfSize - 2.0f * cell, yaw}, p.x, p.z) <= 0.0f) {
                EXPECT_NEAR(mesh.normals[i].y, 1.0f, 1e-6f);
            }
        }
    }
}

TEST(MeshGenTerrain, HeightFieldLaysOutTheGridWithSlopeNormals) {
    // A tilted plane: every normal, borders included, must be the plane's own.
    const int cols = 5, rows = 4;
    const float cell = 2.0f;
    std::vector<float> h;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) h.push_back(0.5f * c * cell - 0.25f * r * cell + 3.0f);
    }
    // The colour callback receives each vertex's height and slope. Writing them into the channels
    // lets the test read back what was passed.
    const MeshData mesh = HeightField(h, cols, rows, cell, [](float height, float slope) {
        return glm::vec4(height / 10.0f, slope, 0.0f, 1.0f);
    });
    ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.VertexCount(), static_cast<size_t>(cols * rows));
    EXPECT_EQ(mesh.TriangleCount(), static_cast<size_t>(2 * (cols - 1) * (rows - 1)));
    // A surface y = 0.5x - 0.25z + 3 has the normal (-0.5, 1, 0.25) before scaling: the negated
    // slopes, with 1 upward.
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.25f));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const size_t i = static_cast<size_t>(r * cols + c);
            EXPECT_EQ(mesh.positions[i], glm::vec3(c * cell, h[i], r * cell));
            EXPECT_NEAR(glm::distance(mesh.normals[i], expected), 0.0f, 1e-5f);
            EXPECT_NEAR(mesh.colors[i].x, h[i] / 10.0f, 1e-6f);
            // The slope handed to the callback is 1 minus the normal's y, so level ground gives 0
            // and this plane about 0.127.
            EXPECT_NEAR(mesh.colors[i].y, 1.0f - expected.y, 1e-5f);
        }
    }
}

TEST(MeshGenTerrain, RejectsMismatchedGrids) {
    // Four kinds of bad input in turn: 11 heights for 12 points, a single column that forms no
    // cell, a zero cell size and a grid without columns. Each must give an empty result.
    EXPECT_EQ(HeightField(std::vector<float>(11, 0.0f), 4, 3, 1.0f, {}).VertexCount(), 0u);
    EXPECT_EQ(HeightField(std::vector<float>(4, 0.0f), 1, 4, 1.0f, {}).VertexCount(), 0u);
    EXPECT_EQ(HeightField(std::vector<float>(4, 0.0f), 2, 2, 0.0f, {}).VertexCount(), 0u);
    EXPECT_TRUE(GenerateHeights(0, 5, 1.0f, 1, {}).empty());
}

// Height of the mesh surface under (x, z), found by searching its triangles.
std::optional<float> SurfaceHeight(const MeshData& m, float x, float z) {
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const glm::vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c = Corner(m, t, 2);
        // Twice the signed area of the triangle seen from above. Near zero it has no extent in
        // plan, and dividing by it would be meaningless.
        const float det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(det) < 1e-9f) continue;
        const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / det;
        const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / det;
        // The weights u and v belong to corners b and c, and the rest to a. The small tolerance
        // keeps a point on an edge shared by two triangles from being missed by both through
        // rounding.
        if (u >= -1e-5f && v >= -1e-5f && u + v <= 1.0f + 1e-5f)
            return a.y + u * (b.y - a.y) + v * (c.y - a.y);
    }
    return std::nullopt;
}

TEST(MeshGenTerrain, HeightAtFollowsTheMeshTriangles) {
    const int cols = 9, rows = 7;
    const float cell = 3.0f;
    const auto h = GenerateHeights(cols, rows, cell, 21, TerrainSettings{});
    const MeshData mesh = HeightField(h, cols, rows, cell, {});
    for (int k = 0; k < 200; ++k) {
        // Both coordinates stay on the 24 by 18 grid: x goes up to 0.37 × 64 = 23.68 and z up to
        // 0.29 × 61 = 17.69. A surface point therefore exists for each sample, as the assertion
        // below demands.
        const float x = 0.37f * static_cast<float>(k % 65);
        const float z = 0.29f * static_cast<float>((k * 7) % 62);
        const auto expected = SurfaceHeight(mesh, x, z);
        ASSERT_TRUE(expected.has_value());
        // Each cell is two flat triangles, so the read-out must split it along the same diagonal
        // as the mesh. Blending all four corners would differ inside uneven cells.
        EXPECT_NEAR(HeightAt(h, cols, rows, cell, x, z), *expected, 1e-3f) << x << ", " << z;
    }
    // Off the grid it holds the edge height.
    EXPECT_FLOAT_EQ(HeightAt(h, cols, rows, cell, -50.0f, -50.0f), h[0]);
    // Far past the opposite corner the height is that of the last grid point, so both coordinates
    // are clamped at each end.
    EXPECT_FLOAT_EQ(HeightAt(h, cols, rows, cell, 1e4f, 1e4f), h.back());
}

}  // namespace
}  // namespace sk::meshgen
