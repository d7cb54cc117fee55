// The renderer on a real GL context: an offscreen window (EGL on Mesa, no display needed), a small scene,
// and checks on the pixels read back. Runs with both the desktop and the ES flavour of the shaders.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "art/Effects.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GpuResources.h"
#include "support/OffscreenWindow.h"

namespace sk {
void PrintTo(GlApi api, std::ostream* os) {
    *os << (api == GlApi::Desktop ? "OpenGL 3.3 core" : "OpenGL ES 3.0");
}
}  // namespace sk

namespace {

// Flat faces, counter-clockwise seen from outside, as every mesh of the game.
sk::MeshData InlineBox(float half, const glm::vec4& color) {
    sk::MeshData m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[a] * side;
            const glm::vec3 u = axes[(a + 1) % 3] * half;
            const glm::vec3 v = axes[(a + 2) % 3] * half * side;
            const glm::vec3 c = n * half;
            const auto base = static_cast<uint32_t>(m.positions.size());
            for (const glm::vec3& p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
                m.positions.push_back(p);
                m.normals.push_back(n);
                m.colors.push_back(color);
                m.uvs.push_back({0, 0});
            }
            // (u, v) turns counter-clockwise about n, so this winding faces outward.
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
        }
    }
    return m;
}

// A square in the x-z plane facing up, split in cells so vertex fog stays smooth.
sk::MeshData InlineGround(float size, int cells, const glm::vec4& color) {
    sk::MeshData m;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            m.positions.push_back({size * (static_cast<float>(x) / cells - 0.5f), 0.0f,
                                   size * (static_cast<float>(z) / cells - 0.5f)});
            m.normals.push_back({0, 1, 0});
            m.colors.push_back(color);
            m.uvs.push_back({0, 0});
        }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // Seen from above (+y) with x right and z up the page, a -> c -> d turns counter-clockwise.
            for (uint32_t i : {a, c, d, a, d, b}) m.indices.push_back(i);
        }
    return m;
}

bool Reddish(const glm::u8vec4& p) {
    return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b;
}
bool Bluish(const glm::u8vec4& p) {
    return p.b > 90 && p.b > 2 * p.r && p.b > 2 * p.g;
}
bool Greenish(const glm::u8vec4& p) {
    return p.g > 60 && p.g > p.r + 20 && p.g > p.b + 20;
}
std::string Describe(const glm::u8vec4& p) {
    std::ostringstream s;
    s << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
    return s.str();
}

class RenderOnGl : public ::testing::TestWithParam<sk::GlApi> {
protected:
    void SetUp() override {
        auto opened = test::OpenOffscreenWindow(320, 240, GetParam());
        ASSERT_TRUE(opened) << "could not create an offscreen GL window (SDL_VIDEODRIVER=offscreen, EGL on "
                               "Mesa); this machine is expected to provide one: "
                            << opened.Error();
        window = std::move(*opened);
        module = engine->AddModule(
            std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));

        auto* camObject = sk::GameObject::Create("cam");
        camObject->SetTag("MainCamera");
        camera = camObject->AddComponent<sk::Camera>();
        camObject->GetTransform().SetPosition({0, 4, -12});
        camObject->GetTransform().SetEulerAngles({10, 0, 0});
        auto* sun = sk::GameObject::Create("sun");
        sun->AddComponent<sk::Light>();
        sun->GetTransform().SetEulerAngles({50, 30, 0});
        sk::RenderSettings::skybox = art::CreateSkyMaterial(art::SkyKind::Forest);

        auto ground = sk::GameObject::Create("ground");
        ground->AddComponent<sk::MeshRenderer>(
            sk::Mesh::Create(InlineGround(400, 20, {0.3f, 0.7f, 0.25f, 1})), sk::Material::Create());
        red = sk::GameObject::Create("red box");
        red->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(InlineBox(1.0f, {1, 1, 1, 1})),
                                            sk::Material::Create(sk::ShaderKind::Lit, {1, 0, 0, 1}));
        red->GetTransform().SetPosition({0, 2, 0});
        red->GetTransform().SetEulerAngles({0, 30, 0});
        blue = sk::GameObject::Create("blue box");
        // Its blue comes from a texture, so the textured shader is drawn too.
        auto blueMaterial = sk::Material::Create(sk::ShaderKind::Unlit);
        blueMaterial->mainTexture = sk::Texture::Create(2, 2, {25, 50, 255, 255});
        blue->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(InlineBox(0.6f, {1, 1, 1, 1})), blueMaterial);
        blue->GetTransform().SetPosition({-5, 5, 4});
    }
    void TearDown() override {
        engine.reset();  // scene objects go before the context does
        window.reset();
    }
    sk::Image Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
        return module->ReadPixels();
    }
    glm::u8vec4 At(const sk::Image& image, const glm::vec3& screen) {
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::unique_ptr<sk::Engine> engine = std::make_unique<sk::Engine>();
    std::unique_ptr<sk::Window> window;
    sk::RenderModule* module = nullptr;
    sk::Camera* camera = nullptr;
    sk::GameObject* red = nullptr;
    sk::GameObject* blue = nullptr;
};

TEST_P(RenderOnGl, SceneAppearsWhereTheCameraMathsSays) {
    auto* sparkle = sk::GameObject::Create("sparkle");
    sparkle->GetTransform().SetPosition({-4, 1.5f, -4});
    auto* effect =
        sparkle->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::StarPickup));
    effect->Play();
    const sk::Image image = Frames(3);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    EXPECT_EQ(sk::Screen::Width(), 320) << "the window keeps the screen size current";
    EXPECT_GT(image.DistinctColors(), 20) << "an empty or single-colour frame";

    const glm::vec3 redAt = camera->WorldToScreenPoint(red->GetTransform().Position());
    EXPECT_NEAR(redAt.x, 160.0f, 1.0f) << "the red box sits in the middle of the view";
    EXPECT_TRUE(Reddish(At(image, redAt))) << Describe(At(image, redAt));
    // Off-centre up and to the left: a mirrored image would put it elsewhere.
    const glm::vec3 blueAt = camera->WorldToScreenPoint(blue->GetTransform().Position());
    EXPECT_LT(blueAt.x, 120.0f);
    EXPECT_GT(blueAt.y, 150.0f);
    EXPECT_TRUE(Bluish(At(image, blueAt))) << Describe(At(image, blueAt));
    // The ground faces up: seen from above, its winding must survive back-face culling.
    const glm::vec3 groundAt = camera->WorldToScreenPoint({6, 0, -2});
    EXPECT_TRUE(Greenish(At(image, groundAt))) << Describe(At(image, groundAt));
    const glm::u8vec4 spark = At(image, camera->WorldToScreenPoint(sparkle->GetTransform().Position()));
    EXPECT_TRUE(spark.r > 200 && spark.g > 170 && spark.b < 160) << "yellow sparkles " << Describe(spark);
    // Sky above the horizon.
    const glm::u8vec4 sky = image.At(300, 235);
    EXPECT_GT(sky.b, sky.r) << Describe(sky);
}

TEST_P(RenderOnGl, FogAndClearColourReachThePixels) {
    sk::RenderSettings::fog = true;
    sk::RenderSettings::fogColor = {1.0f, 0.0f, 1.0f, 1.0f};
    sk::RenderSettings::fogStartDistance = 0.0f;
    sk::RenderSettings::fogEndDistance = 1.0f;  // everything past a metre is all fog
    camera->clearFlags = sk::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.0f, 1.0f, 1.0f, 1.0f};
    const sk::Image image = Frames(2);
    const glm::u8vec4 box = At(image, camera->WorldToScreenPoint(red->GetTransform().Position()));
    EXPECT_EQ(box, glm::u8vec4(255, 0, 255, 255)) << Describe(box);
    EXPECT_EQ(image.At(300, 235), glm::u8vec4(0, 255, 255, 255)) << "solid-colour clear instead of the sky";
    EXPECT_FALSE(module->LastFrame().cameras[0].sky);
}

// The sky's colours are compiled into its program: a new look must be drawn the next frame, and an old one
// again when it comes back.
TEST_P(RenderOnGl, ASkyChangedBetweenFramesIsDrawnAsChanged) {
    camera->GetTransform().SetEulerAngles({-89, 0, 0});  // straight up: the zenith colour fills the view
    auto skyOf = [](const glm::vec4& zenith) {
        sk::SkyLook look;
        look.zenithColor = zenith;
        look.sunColor = {0, 0, 0, 1};
        return sk::Sky::CreateMaterial(look);
    };
    const auto red = skyOf({0.9f, 0.1f, 0.1f, 1}), blue = skyOf({0.1f, 0.1f, 0.9f, 1});
    for (const auto& [sky, redWins] : {std::pair{red, true}, {blue, false}, {red, true}}) {
        sk::RenderSettings::skybox = sky;
        const glm::u8vec4 top = Frames(1).At(160, 120);
        EXPECT_EQ(top.r > top.b, redWins) << Describe(top);
        EXPECT_NEAR(top.g, 26, 3) << Describe(top);
    }
}

TEST_P(RenderOnGl, TheSunShinesWhereTheLightComesFromAndItsGlowFadesWithTheAngle) {
    // Looking back along the light (which points down 50 degrees, turned 30): the sun is in the middle.
    camera->GetTransform().SetEulerAngles({-50, 210, 0});
    const sk::Image image = Frames(1);
    const glm::u8vec4 disc = image.At(160, 120);
    EXPECT_GT(std::min({disc.r, disc.g, disc.b}), 235) << "the disc " << Describe(disc);
    // Along the row through the sun, every step away is darker, the near ones by the tight glow.
    int previous = disc.r + disc.g + disc.b;
    for (const int offset : {12, 30, 60, 110}) {
        const glm::u8vec4 p = image.At(160 + offset, 120);
        const int brightness = p.r + p.g + p.b;
        EXPECT_LT(brightness, previous) << offset << " pixels off: " << Describe(p);
        previous = brightness;
    }
}

TEST_P(RenderOnGl, AWorldAtAStandstillIsDrawnOnceAndThenShownFromItsKeptPicture) {
    sk::Time::SetTimeScale(0.0f);
    const sk::Image drawn = Frames(1);
    EXPECT_GT(module->DrawCalls(), 0u);
    Frames(1);
    EXPECT_EQ(module->DrawCalls(), 0u) << "the kept picture, not the world";
    // The overlay goes over the kept picture and never into it.
    module->Overlay().Begin(sk::Draw2D::Origin::TopLeft);
    module->Overlay().DrawRect({0, 0, 40, 40}, {1, 0, 1, 1});
    module->Overlay().End();
    const sk::Image withOverlay = module->ReadPixels();
    EXPECT_EQ(withOverlay.At(20, 239 - 20), glm::u8vec4(255, 0, 255, 255));
    const sk::Image kept = Frames(1);
    EXPECT_EQ(module->DrawCalls(), 0u);
    EXPECT_EQ(kept.rgba, drawn.rgba) << "the same pixels as the frame that was drawn";

    // Something moved while time stood still: the world is drawn again, where it now is.
    red->GetTransform().SetPosition({3, 2, 0});
    const sk::Image moved = Frames(1);
    EXPECT_GT(module->DrawCalls(), 0u);
    EXPECT_TRUE(Reddish(At(moved, camera->WorldToScreenPoint({3, 2, 0}))));
    EXPECT_FALSE(Reddish(At(moved, camera->WorldToScreenPoint({0, 2, 0}))));

    // Time runs again: every frame is drawn.
    sk::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        EXPECT_GT(module->DrawCalls(), 0u) << "frame " << i;
    }
}

TEST_P(RenderOnGl, OverlayTexturesAndScreenshotsKeepTheirOrientation) {
    // A picture whose lower row is yellow and upper row magenta, drawn in the top-left corner of a y-down
    // pass.
    sk::Image picture(2, 2, {255, 255, 0, 255});
    picture.Set(0, 1, {255, 0, 255, 255});
    picture.Set(1, 1, {255, 0, 255, 255});
    auto texture = sk::Texture::FromImage(picture);
    texture->filter = sk::FilterMode::Point;
    Frames(1);
    sk::Draw2D& overlay = module->Overlay();
    overlay.Begin(sk::Draw2D::Origin::TopLeft);
    overlay.DrawTexture({0, 0, 40, 40}, texture);
    overlay.SetClip({100, 0, 20, 40});
    overlay.DrawRect({100, 0, 40, 40}, {1, 0, 0, 1});
    overlay.End();
    const sk::Image image = module->ReadPixels();
    EXPECT_EQ(image.At(20, 239 - 5), glm::u8vec4(255, 0, 255, 255)) << "upper half of the picture at the top";
    EXPECT_EQ(image.At(20, 239 - 35), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(image.At(110, 239 - 20), glm::u8vec4(255, 0, 0, 255)) << "inside the clip";
    EXPECT_FALSE(Reddish(image.At(130, 239 - 20))) << "clipped away";

    // A readable copy made while the window is up has the same pixels the same way up.
    auto copy = texture->ReadableCopy();
    EXPECT_EQ(copy->Pixels().rgba, picture.rgba);

    const auto path = std::filesystem::temp_directory_path() /
                      ("skylark_render_shot_" + std::to_string(static_cast<int>(GetParam())) + ".png");
    ASSERT_TRUE(module->SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    auto shot = sk::Texture::FromEncoded(bytes);
    ASSERT_TRUE(shot) << shot.Error();
    ASSERT_EQ((*shot)->Width(), 320);
    EXPECT_EQ((*shot)->Pixels().At(20, 239 - 5), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ((*shot)->Pixels().At(200, 100), image.At(200, 100));
}

TEST_P(RenderOnGl, OverlayQuadsOfOneColourShowWhatTheirTextureWouldWithoutReadingIt) {
    // One colour per texture, so the renderer draws these plain; a picture of two colours between them
    // must still be read from its texture.
    auto veil = sk::Texture::Create(4, 4, {0, 0, 255, 128});
    auto white = sk::Texture::Create(4, 4, {255, 255, 255, 255});
    auto clear = sk::Texture::Create(4, 4, {255, 255, 255, 0});
    sk::Image picture(2, 1, {255, 255, 0, 255});
    picture.Set(1, 0, {0, 255, 255, 255});
    auto twoColours = sk::Texture::FromImage(picture);
    twoColours->filter = sk::FilterMode::Point;
    Frames(1);
    sk::Draw2D& overlay = module->Overlay();
    overlay.Begin(sk::Draw2D::Origin::TopLeft);
    overlay.DrawRect({0, 0, 320, 40}, {1, 0, 0, 1});
    overlay.DrawTexture({0, 0, 40, 40}, veil);
    overlay.DrawTexture({40, 0, 40, 40}, white, {0, 1, 0, 1});
    overlay.DrawTexture({80, 0, 40, 40}, twoColours);
    overlay.DrawTexture({120, 0, 40, 40}, clear);
    overlay.DrawRect({160, 0, 40, 40}, {0, 0, 1, 0});
    overlay.DrawRect({200, 0, 40, 40}, {0, 0, 0, 0.5f});
    overlay.End();
    EXPECT_EQ(module->Overlay().Commands().size(), 7u) << "every quad is still recorded";
    const sk::Image image = module->ReadPixels();
    auto near = [](const glm::u8vec4& got, const glm::u8vec4& want) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(got) - glm::ivec4(want)), glm::ivec4(2)));
    };
    const int y = 239 - 20;
    EXPECT_PRED2(near, image.At(20, y), glm::u8vec4(127, 0, 128, 255)) << "half blue over red";
    EXPECT_PRED2(near, image.At(60, y), glm::u8vec4(0, 255, 0, 255)) << "the tint times white";
    EXPECT_EQ(image.At(90, y), glm::u8vec4(255, 255, 0, 255)) << "the picture's left texel";
    EXPECT_EQ(image.At(110, y), glm::u8vec4(0, 255, 255, 255)) << "the picture's right texel";
    EXPECT_EQ(image.At(140, y), glm::u8vec4(255, 0, 0, 255)) << "a transparent texture leaves the red";
    EXPECT_EQ(image.At(180, y), glm::u8vec4(255, 0, 0, 255)) << "a transparent tint leaves the red";
    EXPECT_PRED2(near, image.At(220, y), glm::u8vec4(128, 0, 0, 255)) << "a half-black dim";
}

TEST_P(RenderOnGl, ASubmergedTailIsLeftOutOnlyWhileTheCameraIsAboveItsSurface) {
    // Two red squares, the second one submerged under a surface at 1 m (one of the fixture's surfaces
    // would hide it there; none does here, so whether it was drawn shows).
    sk::MeshData squares = InlineGround(2.0f, 1, {1, 0, 0, 1});
    squares.positions[0].y = squares.positions[1].y = squares.positions[2].y = squares.positions[3].y = 1.5f;
    const sk::MeshData under = InlineGround(2.0f, 1, {1, 0, 0, 1});
    squares.Append(under, glm::translate(glm::mat4(1.0f), {6.0f, 0.5f, 0.0f}));
    auto mesh = sk::Mesh::Create(squares, "squares");
    mesh->SetSubmerged({1.0f, 2});
    sk::GameObject::Create("squares")->AddComponent<sk::MeshRenderer>(mesh, sk::Material::Create());
    red->SetActive(false);

    sk::Image image = Frames(1);
    EXPECT_TRUE(Reddish(At(image, camera->WorldToScreenPoint({0, 1.5f, 0})))) << "the dry square";
    EXPECT_TRUE(Greenish(At(image, camera->WorldToScreenPoint({6, 0.5f, 0}))))
        << "the ground, seen from above";

    camera->GetTransform().SetPosition({0, 0.8f, -12});
    image = Frames(1);
    const glm::u8vec4 seen = At(image, camera->WorldToScreenPoint({6, 0.5f, 0}));
    EXPECT_TRUE(Reddish(seen)) << "seen from under the surface " << Describe(seen);
}

TEST_P(RenderOnGl, TheSkyIsLeftOutUnderTheFarEdgeOfASheetThatCoversBelow) {
    // A sheet 400 m square with a 200 m hole in the middle, seen from 40 m up: the view down into the hole
    // meets nothing. The sky's lower half is a green of its own and what is behind the sky a grey.
    sk::SkyLook look;
    look.zenithColor = {0.1f, 0.2f, 0.9f, 1.0f};
    look.horizonColor = {0.5f, 0.5f, 0.5f, 1.0f};
    look.groundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    look.clouds = 0.0f;
    sk::RenderSettings::skybox = sk::Sky::CreateMaterial(look);
    for (const char* name : {"ground", "red box", "blue box"}) sk::GameObject::Find(name)->SetActive(false);
    sk::MeshData ring = InlineGround(400.0f, 4, {1, 1, 1, 1});
    std::vector<uint32_t> kept;
    for (size_t cell = 0; cell < 16; ++cell) {
        const size_t x = cell % 4, z = cell / 4;
        if (x == 1 || x == 2) {
            if (z == 1 || z == 2) continue;
        }
        kept.insert(kept.end(), ring.indices.begin() + 6 * cell, ring.indices.begin() + 6 * cell + 6);
    }
    ring.indices = kept;
    auto* sheet = sk::GameObject::Create("sheet")->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(ring, "ring"), sk::Material::Create(sk::ShaderKind::Unlit, {0.8f, 0.2f, 0.2f, 1}));
    sheet->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    // Over the hole's middle, looking down past its far edge to the sheet and the sky over it.
    camera->GetTransform().SetPosition({0, 40, 0});
    camera->GetTransform().SetEulerAngles({25, 0, 0});

    const glm::vec3 hole = camera->WorldToScreenPoint({0, 0.5f, 50});
    const glm::vec3 onSheet = camera->WorldToScreenPoint({0, 0.5f, 150});
    const int farEdge = static_cast<int>(camera->WorldToScreenPoint({0, 0.5f, 200}).y);
    const sk::Image whole = Frames(1);
    ASSERT_LT(farEdge, whole.height - 20) << "the sky over the sheet is in view";
    EXPECT_EQ(At(whole, hole), glm::u8vec4(0, 255, 0, 255)) << "the sky under the horizon, through the hole";
    sheet->coversBelow = true;
    const sk::Image cut = Frames(1);
    EXPECT_EQ(At(cut, hole), glm::u8vec4(128, 128, 128, 255)) << "nothing drawn through the hole";
    EXPECT_EQ(At(cut, onSheet), At(whole, onSheet)) << Describe(At(whole, onSheet));
    // Over the sheet's far edge the sky is the same.
    int differ = 0;
    for (int y = farEdge + 2; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const glm::ivec4 a(whole.At(x, y)), b(cut.At(x, y));
            differ += glm::any(glm::greaterThan(glm::abs(a - b), glm::ivec4(2)));
        }
    EXPECT_EQ(differ, 0) << "pixels of the sky over the sheet changed";
}

TEST_P(RenderOnGl, AMipmappedPictureDrawnSmallShowsItsAverage) {
    // Red and blue in alternate columns, 64 texels drawn over 4 pixels: read from its 4 x 4 level, which
    // averages them. A texture missing its smaller levels would draw black or the stripes.
    sk::Image stripes(64, 64, {255, 0, 0, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 1; x < 64; x += 2) stripes.Set(x, y, {0, 0, 255, 255});
    auto texture = sk::Texture::FromImage(stripes);
    texture->filter = sk::FilterMode::Trilinear;
    Frames(1);
    sk::Draw2D& overlay = module->Overlay();
    overlay.Begin(sk::Draw2D::Origin::TopLeft);
    overlay.DrawTexture({0, 0, 4, 4}, texture);
    overlay.End();
    const sk::Image image = module->ReadPixels();
    for (const glm::ivec2 at : {glm::ivec2(1, 239 - 1), glm::ivec2(2, 239 - 2)}) {
        const glm::ivec4 got(image.At(at.x, at.y));
        EXPECT_NEAR(got.r, 128, 3) << at.x;
        EXPECT_NEAR(got.b, 128, 3) << at.x;
    }
}

TEST_P(RenderOnGl, AFacetedMeshLaidOutForFlatShadingLooksAsWithAVertexPerCorner) {
    // The same rock twice: as built, which the upload lays out for flat shading, and with one normal of
    // each face off by a hair, which keeps its three vertices per face and the smooth programs.
    red->SetActive(false);
    camera->clearFlags = sk::CameraClearFlags::SolidColor;  // no drifting clouds between the two
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const sk::MeshData rock = art::Rock(2.5f, 7u, {0.9f, 0.55f, 0.25f, 1.0f});
    sk::MeshData perCorner = rock;
    for (size_t i = 0; i < perCorner.normals.size(); i += 3)
        perCorner.normals[i] = glm::normalize(perCorner.normals[i] + glm::vec3(1e-4f, 0.0f, 0.0f));
    auto* object = sk::GameObject::Create("rock");
    object->GetTransform().SetPosition({0, 2, 0});
    const auto laidMesh = sk::Mesh::Create(rock);
    auto* renderer =
        object->AddComponent<sk::MeshRenderer>(laidMesh, sk::Material::Create(sk::ShaderKind::Lit));
    const sk::Image laid = Frames(2);
    ASSERT_TRUE(laidMesh->Gpu().flatFaces) << "the rock went up in the flat-face layout";
    const auto cornerMesh = sk::Mesh::Create(perCorner);
    renderer->mesh = cornerMesh;
    const sk::Image corners = Frames(2);
    ASSERT_FALSE(cornerMesh->Gpu().flatFaces);

    int rockPixels = 0, worst = 0;
    for (int y = 0; y < laid.height; ++y)
        for (int x = 0; x < laid.width; ++x) {
            const glm::ivec4 a(laid.At(x, y)), b(corners.At(x, y));
            const glm::ivec4 d = glm::abs(a - b);
            worst = std::max({worst, d.r, d.g, d.b});
            rockPixels += a.r > 80 && a.r > a.g + 20 && a.g > a.b + 20;
        }
    EXPECT_GT(rockPixels, 1500) << "the rock is in view";
    EXPECT_LE(worst, 3) << "each face keeps its own light and colour";
}

// Copies drawn from one instanced mesh look as the same copies merged into one mesh, turned and scaled ones
// lit as their faces turn; the plain meshes drawn after them (the boxes and the ground, farther off) stay
// where their own transforms put them.
TEST_P(RenderOnGl, AnInstancedMeshLooksAsItsCopiesMerged) {
    const sk::MeshData model = InlineBox(0.5f, {0.9f, 0.8f, 0.2f, 1.0f});
    std::vector<glm::mat4> placements;
    for (int i = 0; i < 3; ++i) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {-2.0f + 2.0f * static_cast<float>(i), 1.5f, -6.0f});
        m = glm::rotate(m, glm::radians(35.0f * static_cast<float>(i)), glm::vec3(0, 1, 0));
        placements.push_back(glm::scale(m, glm::vec3(0.8f + 0.3f * static_cast<float>(i))));
    }
    sk::MeshData merged;
    for (const glm::mat4& m : placements) merged.Append(model, m);
    const auto material = sk::Material::Create(sk::ShaderKind::Lit);
    auto* copies = sk::GameObject::Create("copies");
    auto* renderer = copies->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(merged), material);
    const sk::Image expected = Frames(2);
    renderer->mesh = sk::Mesh::Instanced(model, placements);
    EXPECT_EQ(renderer->mesh->TriangleCount(), merged.TriangleCount());
    const sk::Image got = Frames(2);

    int differing = 0, copyPixels = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const glm::ivec4 d = glm::abs(glm::ivec4(got.At(x, y)) - glm::ivec4(expected.At(x, y)));
            differing += std::max({d.r, d.g, d.b}) > 2;
            const glm::u8vec4 p = got.At(x, y);
            copyPixels += p.r > 80 && p.g > 60 && p.b < p.g / 2;
        }
    EXPECT_GT(copyPixels, 1000) << "the copies are in view";
    // Placed on the GPU instead of before, a corner may round to the next pixel; a copy misplaced or lit
    // otherwise changes hundreds.
    EXPECT_LE(differing, 8);
    EXPECT_TRUE(Reddish(At(got, camera->WorldToScreenPoint(red->GetTransform().Position()))));
}

INSTANTIATE_TEST_SUITE_P(Flavours, RenderOnGl, ::testing::Values(sk::GlApi::Desktop, sk::GlApi::Es),
                         [](const auto& info) { return info.param == sk::GlApi::Desktop ? "Gl33" : "Es30"; });

}  // namespace
