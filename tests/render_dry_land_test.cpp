// The sea cut away over dry land: which rectangles lie wholly over ground above the water, and a sheet that
// loses exactly the triangles over it and gets them back once it has moved off.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DryLand.h"
#include "platform/render/DryLandCut.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineRig.h"

namespace {

// A 5 x 5 grid of 10 m cells from (100, 200): ground at 5 m but for one point in the water at grid (1, 1).
sk::DryLand Island() {
    std::vector<float> heights(36, 5.0f);
    heights[1 * 6 + 1] = -1.0f;
    return sk::DryLand(heights, 6, 6, 10.0f, {100.0f, 200.0f}, 0.0f);
}

struct RectCase {
    const char* what;
    glm::vec2 low, high;
    bool dry;
};

TEST(DryLand, ARectangleIsDryOnlyWhollyOverCellsWithEveryCornerAboveTheWater) {
    const sk::DryLand land = Island();
    const RectCase cases[] = {
        {"far from the wet point", {130, 230}, {148, 248}, true},
        {"the whole grid but the wet point's cells", {121, 221}, {150, 250}, true},
        {"in a cell with the wet corner", {101, 201}, {104, 204}, false},
        {"reaching into the wet point's cells", {119, 219}, {135, 240}, false},
        {"beside them", {121, 205}, {135, 240}, true},
        {"reaching off the grid", {140, 240}, {151, 245}, false},
        {"wholly off it", {0, 0}, {10, 10}, false},
        {"on its far edge", {150, 250}, {150, 250}, true},
    };
    for (const RectCase& c : cases) EXPECT_EQ(land.WhollyDry(c.low, c.high), c.dry) << c.what;
    EXPECT_FALSE(sk::DryLand().WhollyDry({0, 0}, {1, 1})) << "no land is not dry land";
    EXPECT_FALSE(sk::DryLand({1.0f, 2.0f}, 2, 2, 1.0f, {}, 0.0f).WhollyDry({0, 0}, {1, 1}))
        << "a grid of the wrong size";
}

class SeaCut : public ::testing::Test, public test::EngineRig {
protected:
    SeaCut() : EngineRig({.render = true}) {}
};

TEST_F(SeaCut, TheSheetLosesItsTrianglesOverDryLandWhereverItStands) {
    // 10 x 10 cells of 2 m, 20 m across.
    const sk::MeshData sheet = sk::meshgen::Water(20.0f, 20.0f, {0, 0, 1, 1}, 10);
    ASSERT_EQ(sheet.TriangleCount(), 200u);
    auto* sea = sk::GameObject::Create("sea");
    auto mesh = sk::Mesh::Create(sheet, "sea");
    sea->AddComponent<sk::MeshRenderer>(mesh, sk::Material::Create());
    sea->AddComponent<sk::DryLandCut>()->Cut(sheet, {Island()});
    auto trianglesAt = [&](glm::vec3 position) {
        sea->GetTransform().SetPosition(position);
        engine->RunFrame(1.0f / 60.0f);
        return mesh->TriangleCount();
    };
    EXPECT_EQ(trianglesAt({135, 0, 235}), 0u) << "wholly over dry land";
    EXPECT_EQ(trianglesAt({0, 0, 0}), 200u) << "off the land: the whole sheet again";
    // From 115 to 135 m, over the wet point's cells (up to 120 m each way): the cells that start at 115,
    // 117 or 119 m in both x and z stay.
    EXPECT_EQ(trianglesAt({125, 0, 225}), 2u * 3u * 3u);
    EXPECT_EQ(sk::DryLandCut::KeptTriangles(sheet, sea->GetTransform().LocalToWorld(), {}).size(),
              sheet.indices.size())
        << "no land keeps everything";
}

}  // namespace
