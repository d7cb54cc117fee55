// Scenery placement and batching: every prop obeys the ground's rules (dry land, deep water, gentle
// slopes, off the runway, clear of its neighbours), the same seed gives the same world, and hundreds of
// props of a kind are drawn as a few merged meshes, one per patch of ground.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "art/PropKit.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/StaticBatch.h"
#include "scenes/Placement.h"
#include "scenes/Scenes.h"
#include "scenes/WorldLayout.h"
#include "scenes/WorldScenery.h"
#include "support/EngineRig.h"

namespace {

using art::PropKind;
using scenes::Placed;

// A 33 x 33 grid, 8 units a cell: sea in the west, a beach, gentle hills rising east, a cliff band across
// the middle of the land and a flat runway area in the north-east.
struct Island {
    // Stored row by row, as heights[r * n + c]. The ground below points at this vector, so an
    // Island must stay where it was built: a copy's ground would still point into the original.
    std::vector<float> heights;
    scenes::Ground ground;
    Island() {
        constexpr int n = 33;
        heights.resize(n * n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                // Leaving the wave aside, the ground meets the water level of 0 at column 10 (-12
                // + 1.2 * 10) and stands at 10.8 by column 19.
                float h = -12.0f + 1.2f * static_cast<float>(c);                  // sea to land along x
                // Adds 14 at column 20 and 28 at column 21, so the height goes 10.8, 26, 41.2 over
                // three neighbouring columns. The next line keeps the 28 from there on, which
                // makes a plateau instead of a ridge.
                if (c >= 20 && c <= 21) h += 14.0f * static_cast<float>(c - 19);  // the cliff
                if (c > 21) h += 28.0f;
                // The wave along the rows, at most 0.8 either way, bends the shoreline and varies
                // the ground along z too.
                heights[r * n + c] = h + 0.8f * std::sin(0.7f * static_cast<float>(r));
            }
        ground.heights = &heights;
        ground.columns = ground.rows = n;
        ground.cellSize = 8.0f;
        ground.waterLevel = 0.0f;
        // Covers x 180 to 220 and z 180 to 260, on the high ground behind the cliff.
        ground.keepOutCentre = {200.0f, 220.0f};
        ground.keepOutHalfSize = {20.0f, 40.0f};
    }
};

// Works the rules out again from the ground and the kind's traits instead of asking the placer.
// The limits are written here as plain numbers, so loosening one in the placer shows up as a
// failure.
void ExpectRulesKept(const scenes::Ground& ground, const std::vector<Placed>& props) {
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Placed& p = props[i];
        const art::PropTraits traits = art::TraitsOf(p.kind);
        const float radius = traits.footprint * p.scale;
        const float h = ground.HeightAt(p.position.x, p.position.z);
        const std::string what =
            art::NameOf(p.kind) + " at " + std::to_string(p.position.x) + "," + std::to_string(p.position.z);
        // The runway's rectangle is grown by the prop's radius, and a prop counts as on it when it
        // is inside on both axes. With a radius of 3, a prop at (222, 220) is 22 from the centre
        // along x, less than 23, and fails; at (224, 220) it passes.
        const glm::vec2 off = glm::abs(glm::vec2(p.position.x, p.position.z) - ground.keepOutCentre);
        EXPECT_FALSE(off.x < ground.keepOutHalfSize.x + radius && off.y < ground.keepOutHalfSize.y + radius)
            << what << " is on the runway";
        switch (traits.ground) {
            case art::PropGround::Land:
                EXPECT_GE(h, ground.waterLevel + 1.0f) << what << " stands in the water";
                EXPECT_LE(ground.SlopeAt(p.position.x, p.position.z), 0.45f) << what << " stands on a cliff";
                // Bounded from above alone: a prop may be sunk into the ground, but not hang over
                // it.
                EXPECT_LE(p.position.y, h + 1e-3f) << what << " floats above the ground";
                break;
            case art::PropGround::Water:
                EXPECT_LE(h, ground.waterLevel - 1.0f) << what << " is aground";
                EXPECT_FLOAT_EQ(p.position.y, ground.waterLevel) << what;
                break;
            case art::PropGround::Shore:
                // Accepts ground from 0.29 to 1.51 above the water.
                EXPECT_NEAR(h, ground.waterLevel + 0.9f, 0.61f) << what;
                break;
        }
        // Comparing with earlier props alone meets each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const Placed& q = props[j];
            const float apart =
                glm::length(glm::vec2(p.position.x - q.position.x, p.position.z - q.position.z));
            // Distance is measured in plan, ignoring height, and the two scaled footprints may
            // touch. The small allowance absorbs rounding.
            EXPECT_GE(apart, radius + art::TraitsOf(q.kind).footprint * q.scale - 1e-3f)
                << what << " overlaps " << art::NameOf(q.kind);
        }
    }
}

struct ScatterCase {
    const char* name;
    PropKind kind;
    // Where this is 1.0 the rule is looser than the 0.45 that ExpectRulesKept allows on land, so
    // the placer's own limit has to hold there.
    float maxSlope;
};

class Scatter : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(Scatter, KeepsEveryRuleAndIsTheSameForTheSameSeed) {
    Island island;
    scenes::ScatterRule rule;
    rule.kind = GetParam().kind;
    // More than the test insists on: at least 20 must be found, which leaves room for spots that
    // the rules turn down.
    rule.count = 80;
    rule.area = {0.0f, 0.0f, 256.0f, 256.0f};
    rule.maxSlope = GetParam().maxSlope;
    rule.scale = {0.8f, 1.4f};
    rule.seed = 5;
    scenes::Placer placer(island.ground);
    placer.Scatter(rule);
    ExpectRulesKept(island.ground, placer.Props());
    EXPECT_GE(placer.Props().size(), 20u) << "the island has room for many";

    // A fresh placer, because Props() gathers what all calls on one placer have put down.
    scenes::Placer again(island.ground);
    again.Scatter(rule);
    // The sizes must agree before the loop indexes both lists. Positions are then compared
    // exactly, with no tolerance.
    ASSERT_EQ(again.Props().size(), placer.Props().size());
    for (std::size_t i = 0; i < placer.Props().size(); ++i)
        EXPECT_EQ(again.Props()[i].position, placer.Props()[i].position);
    rule.seed = 6;
    scenes::Placer other(island.ground);
    other.Scatter(rule);
    ASSERT_FALSE(other.Props().empty());
    EXPECT_NE(other.Props()[0].position, placer.Props()[0].position) << "another seed, another wood";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Scatter,
                         ::testing::Values(ScatterCase{"Pines", PropKind::Pine, 0.3f},
                                           ScatterCase{"Rocks", PropKind::DryRock, 1.0f},
                                           ScatterCase{"Cabins", PropKind::Cabin, 1.0f},
                                           ScatterCase{"Boats", PropKind::Boat, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, HeightLimitsAndTheRuleSlopeNarrowTheScatter) {
    Island island;
    scenes::ScatterRule rule;
    rule.kind = PropKind::Rock;
    rule.count = 60;
    rule.area = {0.0f, 0.0f, 256.0f, 256.0f};
    // Without the wave, heights 4 to 10 fall between columns 13 and 19, on the gentle land below
    // the cliff. The water level is 0, so height above the sea and plain height are the same here.
    rule.minHeight = 4.0f;
    rule.maxHeight = 10.0f;
    rule.maxSlope = 0.1f;
    scenes::Placer placer(island.ground);
    placer.Scatter(rule);
    // An empty scatter would let the loop below pass without checking anything.
    ASSERT_FALSE(placer.Props().empty());
    for (const Placed& p : placer.Props()) {
        const float h = island.ground.HeightAt(p.position.x, p.position.z);
        EXPECT_GE(h, 4.0f);
        EXPECT_LE(h, 10.0f);
        EXPECT_LE(island.ground.SlopeAt(p.position.x, p.position.z), 0.1f);
    }
}

// Piers and houses share one placer, so the overlap check also covers a house against a pier.
TEST(Placement, TownsLineAStreetAndPiersRunFromTheShoreOutOverTheWater) {
    Island island;
    scenes::Placer placer(island.ground);
    placer.Piers({3, 9});
    placer.Town({{140.0f, 120.0f}, 6, {PropKind::Cottage, PropKind::Barn}, 4});
    ExpectRulesKept(island.ground, placer.Props());
    int houses = 0, piers = 0;
    for (const Placed& p : placer.Props()) {
        if (p.kind == PropKind::Pier) {
            ++piers;
            // The pier runs along its +z: out there the sea must be deep.
            const float yaw = glm::radians(p.yaw);
            // Yaw turns +z into (sin, cos). With the sea to the west, a pier at x = 84 with yaw
            // 270 ends at x = 58, where the ground is about -3.3 before the wave, well under the
            // -1 asked for.
            const glm::vec2 end =
                glm::vec2(p.position.x, p.position.z) + 26.0f * glm::vec2(std::sin(yaw), std::cos(yaw));
            EXPECT_LT(island.ground.HeightAt(end.x, end.y), -1.0f) << "a pier ending on land";
        } else {
            ++houses;
            EXPECT_LT(glm::length(glm::vec2(p.position.x, p.position.z) - glm::vec2(140.0f, 120.0f)), 120.0f);
        }
    }
    // Unlike the scatter, these counts are exact: all the houses and piers asked for must find a
    // place.
    EXPECT_EQ(houses, 6);
    EXPECT_EQ(piers, 3);
}

TEST(Placement, ShippedWorldsFillTheirIslandsAndKeepTheRules) {
    for (const char* name : {"testground", "forest", "desert", "snow"}) {
        auto layout = scenes::LoadWorld(name);
        ASSERT_TRUE(layout) << layout.Error();
        scenes::World world;
        // The heights come from the same terrain layout that the world carries, so placement runs
        // here without loading a scene.
        world.layout = layout->terrain;
        world.heights = scenes::TerrainHeights(layout->terrain);
        const std::vector<Placed> props = scenes::PlaceScenery(*layout, world);
        std::set<PropKind> kinds;
        for (const Placed& p : props) kinds.insert(p.kind);
        EXPECT_GE(props.size(), 300u) << name;
        EXPECT_GE(kinds.size(), 4u) << name << ": trees or cacti, rocks, houses and boats";
    }
}

// Many copies, four patches of ground: four meshes, each drawn with one call, holding every copy.
TEST(StaticBatch, MergesEveryCopyIntoOneRendererPerPatch) {
    test::EngineRig rig({.render = true});
    const sk::MeshData tree = art::ModelOf(PropKind::Pine);
    std::vector<glm::mat4> transforms;
    // Twenty columns by fifteen rows, 20 units apart. Split at 256, x gives 13 and 7 columns and z
    // gives 13 and 2 rows, so the four patches hold 169, 91, 26 and 14 copies.
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i % 20) * 20.0f + 5.0f;  // 5..385
        const float z = static_cast<float>(i / 20) * 20.0f + 5.0f;  // 5..285
        transforms.push_back(glm::translate(glm::mat4(1.0f), {x, 0.0f, z}));
    }
    const auto chunks = sk::StaticBatch("pine", tree, sk::Material::Create(), transforms, 256.0f);
    ASSERT_EQ(chunks.size(), 4u);
    std::size_t triangles = 0;
    for (sk::GameObject* chunk : chunks)
        triangles += chunk->GetComponent<sk::MeshRenderer>()->mesh->TriangleCount();
    EXPECT_EQ(triangles, 300 * tree.TriangleCount());
    // The name is the given one, a space and the patch's indices. The tests below rely on that
    // space to read the kind back.
    EXPECT_EQ(chunks[0]->Name(), "pine 0,0");

    // A camera high above, looking down on the whole wood, and then away from three of the patches.
    auto* cameraObject = sk::GameObject::Create("cam");
    auto* camera = cameraObject->AddComponent<sk::Camera>();
    camera->farClipPlane = 2000.0f;
    cameraObject->GetTransform().SetPosition({200.0f, 900.0f, 150.0f});
    // A pitch of 90 degrees looks straight down, from close to the middle of the wood.
    cameraObject->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    rig.Frames(1);
    const sk::CameraDraw* all = rig.render->LastFrame().Find("cam");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->renderers.size(), 4u);
    // The full triangle count even from 900 units up: these batches have no coarser level to fall
    // back on.
    EXPECT_EQ(all->triangles, 300 * tree.TriangleCount());

    // Still looking down, but low over the first patch. The nearest copies of another patch stand
    // at 265, some 205 units to the side and 60 below, about 73 degrees off the view's axis.
    cameraObject->GetTransform().SetPosition({60.0f, 60.0f, 60.0f});
    rig.Frames(1);
    const sk::CameraDraw* one = rig.render->LastFrame().Find("cam");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->ObjectNames(), std::vector<std::string>{"pine 0,0"});
    // One drawn and three culled account for all four chunks.
    EXPECT_EQ(one->culledByFrustum, 3);
}

// The test ground's hundreds of props: at most one renderer per kind and patch of ground.
TEST(StaticBatch, TheTestGroundDrawsEachKindAsAFewBatches) {
    auto created = app::Runtime::Create({});
    ASSERT_TRUE(created) << created.Error();
    std::unique_ptr<app::Runtime> runtime = std::move(*created);
    runtime->Engine().LoadSceneNow(scenes::TestGround);
    std::size_t batches = 0, props = 0;
    std::set<std::string> kinds;
    for (const sk::MeshRenderer* renderer : sk::MeshRenderer::All()) {
        const std::string name = renderer->GetGameObject()->Name();
        const auto space = name.find(' ');
        // Takes names such as "pine 0,0", whose first word is a prop kind, and passes over the
        // other renderers in the scene.
        if (space == std::string::npos || !art::PropKindNamed(name.substr(0, space))) continue;
        ++batches;
        kinds.insert(name.substr(0, space));
    }
    const sk::GameObject* colliders = sk::GameObject::Find("Scenery Colliders");
    ASSERT_NE(colliders, nullptr);
    // A box is 12 triangles, or 36 indices, so a patch whose collider has 720 indices stands for
    // 20 props. Props without a collider are not in this count.
    for (const sk::Transform* patch : colliders->GetTransform().Children())
        props += patch->Owner()->GetComponent<sk::MeshCollider>()->Indices().size() / 36;  // a box each
    EXPECT_GE(props, 300u) << "props with a collider";
    // 1024 x 1024 units of ground in 256-unit patches: 16 per kind at most.
    EXPECT_LE(batches, 16 * kinds.size());
    EXPECT_GE(kinds.size(), 5u);
    // Asks for more than five props to a batch on average: 60 batches would need over 300 props.
    EXPECT_LT(batches * 5, props) << "the props are merged, not drawn one by one";
}

// Each patch coarsens with distance: trees through a middle form, everything to a far form; only what is
// not a plant takes the plane's shadow.
TEST(StaticBatch, PatchesCoarsenWithDistanceAndOnlyNonPlantsTakeTheShadow) {
    auto created = app::Runtime::Create({});
    ASSERT_TRUE(created) << created.Error();
    std::unique_ptr<app::Runtime> runtime = std::move(*created);
    runtime->Engine().LoadSceneNow(scenes::TestGround);
    std::set<std::string> seen;
    for (const sk::MeshRenderer* renderer : sk::MeshRenderer::All()) {
        const std::string name = renderer->GetGameObject()->Name();
        // For a name without a space, find gives npos and substr returns the whole name, which is
        // then looked up as it is.
        const auto kind = art::PropKindNamed(name.substr(0, name.find(' ')));
        if (!kind) continue;
        SCOPED_TRACE(name);
        seen.insert(art::NameOf(*kind));
        const bool plant = !art::TraitsOf(*kind).receivesShadow;
        EXPECT_EQ(renderer->receivesShadow, !plant);
        const auto* lod = renderer->GetGameObject()->GetComponent<sk::LevelOfDetail>();
        ASSERT_NE(lod, nullptr);
        // A kind without a middle form hands back a mesh with no positions, and its patches then
        // have two levels instead of three.
        const bool middle = !art::MiddleFormOf(*kind).positions.empty();
        std::vector<float> from;
        for (const auto& level : lod->levels) from.push_back(level.from);
        const std::vector<float> expected =
            middle ? std::vector<float>{0.0f, scenes::kMiddleSceneryFrom, scenes::kFarSceneryFrom}
                   : std::vector<float>{0.0f, scenes::kFarSceneryFrom};
        EXPECT_EQ(from, expected);
        // Starts at 1 to compare each level with the one before it; every step must save
        // triangles, not just swap the mesh.
        for (size_t i = 1; i < lod->levels.size(); ++i)
            EXPECT_LT(lod->levels[i].mesh->TriangleCount(), lod->levels[i - 1].mesh->TriangleCount());
    }
    // Shows that the loop really met these kinds, since its checks would pass unnoticed if no name
    // matched.
    EXPECT_TRUE(seen.count("pine") && seen.count("broadleaf") && seen.count("rock"));
}

// The chosen world decides the land's props: a desert has cacti and adobe houses, and no pines.
TEST(StaticBatch, TheChosenWorldBringsItsOwnProps) {
    auto created = app::Runtime::Create({});
    ASSERT_TRUE(created) << created.Error();
    std::unique_ptr<app::Runtime> runtime = std::move(*created);
    auto desert = scenes::LoadWorld("desert");
    ASSERT_TRUE(desert) << desert.Error();
    // Must come before the scene is loaded, because the props are built during the load and read
    // right after it. The layout is moved out, so `desert` is not used again.
    scenes::UseWorld(std::move(*desert));
    runtime->Engine().LoadSceneNow(scenes::TestGround);
    std::set<std::string> kinds;
    for (const sk::MeshRenderer* renderer : sk::MeshRenderer::All()) {
        const std::string& name = renderer->GetGameObject()->Name();
        // Collects the first word of every renderer's name, the ground's included. The extra words
        // do no harm, as the checks look up particular kinds.
        kinds.insert(name.substr(0, name.find(' ')));
    }
    EXPECT_TRUE(kinds.count("cactus") && kinds.count("adobe") && kinds.count("dryRock"));
    EXPECT_FALSE(kinds.count("pine") || kinds.count("cottage"));
}

}  // namespace
