// Anti-aliasing on a real GL context: a white, turned box on black drawn at low and at high quality,
// counting the neighbouring pixels that jump from one colour straight to the other. Runs with both the
// desktop and the ES flavour of the shaders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "support/OffscreenWindow.h"

namespace {

struct Edges {
    int hardJumps = 0;  // neighbouring pixel pairs that differ by almost the full contrast
    int whitePixels = 0;
};

Edges Count(const sk::Image& image) {
    Edges edges;
    auto grey = [&](int x, int y) { return static_cast<int>(image.At(x, y).g); };
    for (int y = 0; y + 1 < image.height; ++y)
        for (int x = 0; x + 1 < image.width; ++x) {
            edges.whitePixels += grey(x, y) > 250;
            edges.hardJumps += std::abs(grey(x, y) - grey(x + 1, y)) > 230;
            edges.hardJumps += std::abs(grey(x, y) - grey(x, y + 1)) > 230;
        }
    return edges;
}

class AntiAliasing : public ::testing::TestWithParam<sk::GlApi> {};

TEST_P(AntiAliasing, HighQualityFramesHaveFarFewerHardEdgePixels) {
    auto opened = test::OpenOffscreenWindow(240, 240, GetParam());
    ASSERT_TRUE(opened) << "no offscreen GL window (SDL_VIDEODRIVER=offscreen, EGL on Mesa): "
                        << opened.Error();
    std::unique_ptr<sk::Window> window = std::move(*opened);
    auto engine = std::make_unique<sk::Engine>();
    auto* module = engine->AddModule(
        std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));
    auto* cam = sk::GameObject::Create("cam");
    auto* camera = cam->AddComponent<sk::Camera>();
    camera->clearFlags = sk::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    cam->GetTransform().SetPosition({0, 0, -6});
    auto* box = sk::GameObject::Create("box");
    box->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(sk::meshgen::Box({2, 2, 2}, {1, 1, 1, 1})),
                                        sk::Material::Create(sk::ShaderKind::Unlit, {1, 1, 1, 1}));
    box->GetTransform().SetEulerAngles({20, 35, 17});
    auto frameAt = [&](sk::RenderQuality quality) {
        sk::RenderSettings::quality = quality;
        engine->RunFrame(1.0f / 60.0f);
        return Count(module->ReadPixels());
    };

    const Edges aliased = frameAt(sk::RenderQuality::Low);
    const Edges smooth = frameAt(sk::RenderQuality::High);
    const Edges again = frameAt(sk::RenderQuality::Low);
    ASSERT_GT(aliased.whitePixels, 2000) << "the box fills a good part of the view";
    ASSERT_GT(aliased.hardJumps, 200) << "its outline is hundreds of pixels long";
    EXPECT_NEAR(smooth.whitePixels, aliased.whitePixels, aliased.whitePixels / 20) << "the same box";
    EXPECT_LT(smooth.hardJumps * 4, aliased.hardJumps) << "edges step through partial coverage";
    EXPECT_EQ(again.hardJumps, aliased.hardJumps) << "low quality draws straight into the window again";
    engine.reset();
    window.reset();
}

// OpenGL ES resolves multisampled pixels only into a window of the same format: both flavours run.
INSTANTIATE_TEST_SUITE_P(Flavours, AntiAliasing, ::testing::Values(sk::GlApi::Desktop, sk::GlApi::Es),
                         [](const auto& info) { return info.param == sk::GlApi::Desktop ? "Gl33" : "Es30"; });

}  // namespace
