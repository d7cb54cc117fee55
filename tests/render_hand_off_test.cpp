// Where the planner splits a pass's opaque surfaces for the driver: at the boundaries between surfaces
// nearest to each third of their triangles, once where both thirds fall on the same boundary, and not at all
// for a pass too small for the split to pay.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "support/EngineRig.h"

namespace {

struct Case {
    const char* name;
    std::vector<size_t> triangles;  // of the opaque surfaces, nearest first
    std::vector<size_t> handOffs;
};

class HandOff : public ::testing::TestWithParam<Case>, public test::EngineRig {
protected:
    HandOff() : EngineRig({.render = true}) {}

    // A surface of `count` triangles `ahead` units in front of the camera.
    static void Put(size_t count, float ahead) {
        sk::MeshData d;
        d.positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}};
        for (size_t i = 0; i < count; ++i) d.indices.insert(d.indices.end(), {0, 1, 2});
        auto* o = sk::GameObject::Create("surface " + std::to_string(count));
        o->GetTransform().SetPosition({0.0f, 0.0f, ahead});
        o->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(d, "surface"),
                                          sk::Material::Create(sk::ShaderKind::Lit));
    }
};

TEST_P(HandOff, FallsAtTheBoundariesNearestToEachThirdOfTheTriangles) {
    sk::GameObject::Create("cam")->AddComponent<sk::Camera>()->farClipPlane = 500.0f;
    const Case& c = GetParam();
    for (size_t i = 0; i < c.triangles.size(); ++i) Put(c.triangles[i], 10.0f * static_cast<float>(i + 1));
    // Transparent surfaces are drawn after every opaque one and do not move the split.
    auto* glass = sk::GameObject::Create("glass");
    glass->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    glass->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(sk::meshgen::Box(glm::vec3(1.0f), glm::vec4(1.0f)), "glass"),
        sk::Material::Create(sk::ShaderKind::Transparent));

    engine->RunFrame(1.0f / 60.0f);
    const sk::CameraDraw* draw = render->LastFrame().Find("cam");
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->renderers.size(), c.triangles.size() + 1);
    EXPECT_EQ(draw->opaqueHandOffs, c.handOffs);
}

INSTANTIATE_TEST_SUITE_P(Passes, HandOff,
                         ::testing::Values(Case{"EvenHalvesSplitOnce", {6000, 6000}, {1}},
                                           Case{"EvenThirds", {2000, 2000, 2000, 2000, 2000, 2000}, {2, 4}},
                                           Case{"SmallNearOnesThenTwoBigOnes", {100, 5000, 5000}, {2}},
                                           Case{"OneBigNearOne", {20000, 100, 100}, {1}},
                                           Case{"OneBigFarOne", {100, 100, 20000}, {2}},
                                           Case{"ManySmallOnes", {3000, 3000, 3000, 3000, 3000}, {2, 3}},
                                           Case{"TooSmallToSplit", {4000, 4000}, {}},
                                           Case{"OneSurfaceAlone", {30000}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
