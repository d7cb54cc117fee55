// Once a mesh is on the GPU the renderer keeps no second copy of it, yet the mesh still draws, still
// reports its size and bounds, and takes new data as before.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "support/OffscreenWindow.h"

namespace {

// A square of two triangles facing the camera at the origin, which looks along +z.
sk::MeshData Square(const glm::vec4& color) {
    sk::MeshData m;
    m.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m.normals.assign(4, {0, 0, -1});
    m.colors.assign(4, color);
    m.uvs.assign(4, {0, 0});
    // Wound clockwise seen from the camera, as every mesh of the game is once projected.
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

class MeshUpload : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = test::OpenOffscreenWindow(64, 64);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(*opened);
        module = engine->AddModule(
            std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));
        auto* cam = sk::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<sk::Camera>();
        cam->GetTransform().SetPosition({0, 0, -4});
        auto* square = sk::GameObject::Create("square");
        mesh = sk::Mesh::Create(Square({1, 1, 1, 1}), "square");
        square->AddComponent<sk::MeshRenderer>(mesh,
                                               sk::Material::Create(sk::ShaderKind::Unlit, {1, 0, 0, 1}));
    }
    void TearDown() override {
        mesh.reset();
        engine.reset();
        window.reset();
    }
    glm::u8vec4 Centre() {
        engine->RunFrame(1.0f / 60.0f);
        const sk::Image image = module->ReadPixels();
        return image.At(image.width / 2, image.height / 2);
    }

    std::unique_ptr<sk::Engine> engine = std::make_unique<sk::Engine>();
    std::unique_ptr<sk::Window> window;
    sk::RenderModule* module = nullptr;
    std::shared_ptr<sk::Mesh> mesh;
};

TEST_F(MeshUpload, TheGpuHoldsTheOnlyCopyAndTheMeshStillDrawsAndMeasures) {
    const sk::Bounds before = mesh->GetBounds();
    ASSERT_EQ(mesh->TriangleCount(), 2u);
    for (int frame = 0; frame < 3; ++frame) {
        const glm::u8vec4 c = Centre();
        EXPECT_GT(c.r, 200) << "frame " << frame;
        EXPECT_LT(c.g, 40) << "frame " << frame;
    }
    EXPECT_TRUE(mesh->Data().positions.empty());
    EXPECT_TRUE(mesh->Data().indices.empty());
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    EXPECT_EQ(mesh->VertexCount(), 4u);
    EXPECT_EQ(mesh->GetBounds().Min(), before.Min());
    EXPECT_EQ(mesh->GetBounds().Max(), before.Max());
}

TEST_F(MeshUpload, NewDataAfterTheUploadIsDrawn) {
    Centre();
    mesh->SetData(Square({0, 0, 0, 1}));  // black vertices darken the red material
    const glm::u8vec4 c = Centre();
    EXPECT_LT(c.r, 40);
}

}  // namespace
