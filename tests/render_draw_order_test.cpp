// The order the planner hands opaque surfaces to the renderer: nearest first, except sheets marked to come
// after the other opaque surfaces (the sea round the camera), which keep their own nearest-first order
// between the rest of the opaque surfaces and the transparent ones.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "support/EngineRig.h"

namespace {

class DrawOrder : public ::testing::Test, public test::EngineRig {
protected:
    DrawOrder() : EngineRig({.render = true}) {}
    void SetUp() override {
        sk::MeshData d;
        d.positions = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        d.indices = {0, 1, 2};
        mesh = sk::Mesh::Create(d, "tri");
        sk::GameObject::Create("cam")->AddComponent<sk::Camera>()->farClipPlane = 500.0f;
    }
    void Put(const std::string& name, float ahead, sk::ShaderKind shader, bool afterOpaque) {
        auto* o = sk::GameObject::Create(name);
        o->GetTransform().SetPosition({0.0f, 0.0f, ahead});
        o->AddComponent<sk::MeshRenderer>(mesh, sk::Material::Create(shader))->drawnAfterOpaque = afterOpaque;
    }
    std::vector<std::string> Drawn() {
        engine->RunFrame(1.0f / 60.0f);
        const sk::CameraDraw* draw = render->LastFrame().Find("cam");
        return draw ? draw->ObjectNames() : std::vector<std::string>{};
    }
    std::shared_ptr<sk::Mesh> mesh;
};

TEST_F(DrawOrder, SheetsMarkedLastFollowEveryOtherOpaqueSurfaceAndPrecedeTheTransparentOnes) {
    Put("glass", 5.0f, sk::ShaderKind::Transparent, false);
    Put("sea far", 8.0f, sk::ShaderKind::Lit, true);
    Put("hill far", 300.0f, sk::ShaderKind::Lit, false);
    Put("sea near", 2.0f, sk::ShaderKind::Lit, true);
    Put("tree near", 20.0f, sk::ShaderKind::Unlit, false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"tree near", "hill far", "sea near", "sea far", "glass"}));
}

}  // namespace
