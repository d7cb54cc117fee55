// The highest ground kept over squares of a grid, and the camera's standing above it, which lets the
// renderer skip the backs of the ground's faces: a square must never read lower than a point of the ground
// in it, and a camera beside a hill, under it or off every grid is not above the ground.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundHeights.h"
#include "platform/render/MeshGen.h"
#include "platform/render/RenderModule.h"
#include "platform/render/TerrainTiles.h"
#include "support/EngineRig.h"

namespace {

constexpr float kCell = 10.0f;

// A 5 x 5 grid of points 10 m apart, flat at 0 but for one peak of 30 m on point (2, 2).
std::vector<sk::meshgen::TerrainTile> PeakTiles() {
    std::vector<float> heights(25, 0.0f);
    heights[2 * 5 + 2] = 30.0f;
    sk::meshgen::TileSettings tiling;
    tiling.tileCells = 2;
    return sk::meshgen::TerrainTiles(heights, 5, 5, kCell, tiling);
}

sk::HeightSquares SquaresOver(const std::vector<sk::meshgen::TerrainTile>& tiles, float size) {
    std::vector<const sk::MeshData*> meshes;
    for (const auto& tile : tiles) meshes.push_back(&tile.mesh);
    return sk::GroundHeights::Over(meshes, size);
}

struct NearCase {
    const char* name;
    glm::vec2 at;
    float reach;
    std::optional<float> highest;
};

class HighestNear : public ::testing::TestWithParam<NearCase>, public test::EngineRig {
protected:
    HighestNear() : EngineRig({}) {}
};

TEST_P(HighestNear, IsTheHighestGroundOfTheSquaresWithinReach) {
    const NearCase& c = GetParam();
    auto* ground =
        sk::GameObject::Create("ground")->AddComponent<sk::GroundHeights>(SquaresOver(PeakTiles(), kCell));
    EXPECT_EQ(ground->HighestNear(c.at, c.reach), c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, HighestNear,
    ::testing::Values(NearCase{"FlatCornerAwayFromThePeak", {5, 5}, 1.0f, 0.0f},
                      // Every cell with the peak for a corner rises to it, however little of it is high.
                      NearCase{"CellTouchingThePeak", {11, 11}, 1.0f, 30.0f},
                      NearCase{"ReachIntoACellTouchingThePeak", {9.5f, 15}, 1.0f, 30.0f},
                      NearCase{"ShortReachStaysInItsOwnCell", {9.5f, 15}, 0.2f, 0.0f},
                      NearCase{"FarCornerOfTheGrid", {39, 39}, 0.5f, 0.0f},
                      NearCase{"OffTheGrid", {-50, 5}, 1.0f, std::nullopt},
                      NearCase{"OnTheGridsFarEdge", {40, 40}, 0.0f, 0.0f},
                      NearCase{"FarOffDoesNotOverflow", {3e38f, -3e38f}, 1.0f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroundSquares, OfNoMeshesHoldNoGround) {
    test::EngineRig rig({});
    auto* ground =
        sk::GameObject::Create("ground")->AddComponent<sk::GroundHeights>(sk::GroundHeights::Over({}, 8.0f));
    EXPECT_EQ(ground->HighestNear({0, 0}, 1.0f), std::nullopt);
    EXPECT_FALSE(sk::GroundHeights::Above({0, 10, 0}, 1.0f));
}

TEST(GroundSquares, NeverReadLowerThanTheGroundInThem) {
    // Squares of two cells across over a rolling grid: every point of every triangle lies under its square.
    constexpr int kPoints = 17;
    const std::vector<float> heights = sk::meshgen::GenerateHeights(kPoints, kPoints, kCell, 9, {});
    sk::meshgen::TileSettings tiling;
    tiling.tileCells = 8;
    tiling.step = 2;  // coarse triangles reach over more than one square
    const auto tiles = sk::meshgen::TerrainTiles(heights, kPoints, kPoints, kCell, tiling);
    test::EngineRig rig({});
    auto* ground =
        sk::GameObject::Create("ground")->AddComponent<sk::GroundHeights>(SquaresOver(tiles, 2.0f * kCell));
    for (const auto& tile : tiles) {
        const sk::MeshData& m = tile.mesh;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
            for (const glm::vec3 w : {glm::vec3(0.6f, 0.3f, 0.1f), glm::vec3(0.2f, 0.2f, 0.6f)}) {
                const glm::vec3 p = m.positions[m.indices[i]] * w.x + m.positions[m.indices[i + 1]] * w.y +
                                    m.positions[m.indices[i + 2]] * w.z;
                const std::optional<float> top = ground->HighestNear({p.x, p.z}, 0.0f);
                ASSERT_TRUE(top) << "ground at " << p.x << ", " << p.z;
                EXPECT_GE(*top, p.y) << "at " << p.x << ", " << p.z;
            }
    }
}

struct AboveCase {
    const char* name;
    glm::vec3 eye;
    bool farLandOn;
    bool above;
};

class StandingAbove : public ::testing::TestWithParam<AboveCase>, public test::EngineRig {
protected:
    StandingAbove() : EngineRig({.render = true}) {}
    // A flat island at 0 m over x and z 0..40 and a flat far land at 20 m over x 30..100, overlapping it.
    static sk::HeightSquares Flat(float height, glm::vec2 from, glm::vec2 to) {
        sk::MeshData m;
        m.positions = {
            {from.x, height, from.y}, {to.x, height, from.y}, {to.x, height, to.y}, {from.x, height, to.y}};
        m.indices = {0, 2, 1, 0, 3, 2};
        return sk::GroundHeights::Over({&m}, 10.0f);
    }
};

TEST_P(StandingAbove, NeedsAllTheGroundAroundTheEyeBelowItsReach) {
    const AboveCase& c = GetParam();
    sk::GameObject::Create("island")->AddComponent<sk::GroundHeights>(Flat(0.0f, {0, 0}, {40, 40}));
    sk::GameObject* far = sk::GameObject::Create("far land");
    far->AddComponent<sk::GroundHeights>(Flat(20.0f, {30, 0}, {100, 40}));
    far->SetActive(c.farLandOn);
    EXPECT_EQ(sk::GroundHeights::Above(c.eye, 1.0f), c.above);

    // The planner tells the renderer the same for a camera standing there.
    auto* cam = sk::GameObject::Create("cam");
    cam->AddComponent<sk::Camera>();
    cam->GetTransform().SetPosition(c.eye);
    engine->RunFrame(1.0f / 60.0f);
    const sk::CameraDraw* draw = render->LastFrame().Find("cam");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->aboveGround, c.above);
}

INSTANTIATE_TEST_SUITE_P(
    Eyes, StandingAbove,
    ::testing::Values(AboveCase{"HighOverTheIsland", {10, 5, 10}, true, true},
                      AboveCase{"WithinReachOfTheGround", {10, 0.5f, 10}, true, false},
                      AboveCase{"UnderTheGround", {10, -3, 10}, true, false},
                      AboveCase{"OverTheIslandButUnderTheFarLand", {35, 10, 10}, true, false},
                      AboveCase{"OverBoth", {35, 25, 10}, true, true},
                      AboveCase{"NextToTheFarLandsEdgeBelowItsTop", {29.5f, 10, 10}, true, false},
                      AboveCase{"AnInactiveOneSaysNothing", {35, 10, 10}, false, true},
                      AboveCase{"OffEveryGrid", {500, 50, 500}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
