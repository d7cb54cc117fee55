// Render resources without GL: Base64 and picture decoding, textures, per-renderer materials, the 2-D
// overlay's recorded commands and particle emission.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "art/Effects.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Base64.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"

namespace {

// The tests make small inputs and compare results by value, often down to single bytes or pixels.
// Bytes turns text into the byte vectors that the decoders take and give back. Encoded pictures go
// through Texture::FromEncoded or LoadEncoded, and each result is checked for success or failure
// before its content is used. Tests with scene objects declare an Engine first, because
// GameObject::Create is handed none, and then advance time themselves with fixed steps through
// RunFrame or Simulate.
std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Three characters carry 18 bits: two whole bytes and two spare bits. So "TWE" gives "Ma" with or
// without its "=", while a wrong count of "=" is refused.
TEST(Base64, DecodesAndRejectsBadText) {
    struct Case {
        const char* text;
        // An empty string means success with no bytes; nullopt means the text is refused. The two
        // must stay distinct.
        std::optional<std::string> decoded;
    } const cases[] = {
        {"", std::string()},
        {"TWFu", std::string("Man")},
        {"TWE=", std::string("Ma")},
        {"TQ==", std::string("M")},
        {"TWE", std::string("Ma")},                               // padding left out
        {"SGVs\nbG8g d29y\r\nbGQ=", std::string("Hello world")},  // wrapped lines
        {"-_8=", std::string("\xfb\xff")},                        // URL-safe alphabet
        {"TWFu!", std::nullopt},                                  // not an alphabet character
        {"T", std::nullopt},                                      // six bits cannot make a byte
        {"TQ==TQ==", std::nullopt},                               // data after padding
        {"TQ=", std::nullopt},                                    // padding to an impossible length
    };
    for (const Case& c : cases) {
        const auto got = sk::Base64Decode(c.text);
        // Presence is compared first and fatally, so inside the branch below c.decoded is known to
        // hold a value.
        ASSERT_EQ(got.has_value(), c.decoded.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(*got, Bytes(*c.decoded)) << c.text;
        }
    }
}

class TempPng : public ::testing::Test {
protected:
    // Built anew for each test, at a time when gtest has a current test, so current_test_info() is
    // not null and each test of the fixture gets its own file name.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("skylark_render_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    // remove() returns false when there is no such file, so a test that stopped before writing one
    // still tears down without an error.
    void TearDown() override { std::filesystem::remove(path); }
    std::vector<uint8_t> ReadFile() const {
        // Binary mode matters: the PNG signature holds a CR LF pair, which text mode would alter
        // on Windows. The stream closes on return, before TearDown deletes the file.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TempPng, PngRoundTripKeepsPixelsAndBottomRowFirstOrder) {
    // Unequal sides and two odd pixels in opposite corners make a flip or a swap of axes show in
    // the byte comparison. The alpha of 128 would expose premultiplied colour: green 255 would
    // come back as 128.
    sk::Image image(3, 2, {0, 0, 255, 255});
    image.Set(0, 0, {255, 0, 0, 255});  // lower-left
    image.Set(2, 1, {0, 255, 0, 128});  // upper-right
    ASSERT_TRUE(sk::WritePng(image, path.string()));
    const std::vector<uint8_t> bytes = ReadFile();
    auto texture = sk::Texture::FromEncoded(bytes);
    ASSERT_TRUE(texture) << texture.Error();
    EXPECT_EQ((*texture)->Pixels().rgba, image.rgba);
    EXPECT_EQ((*texture)->GetPixel(0, 0), glm::vec4(1, 0, 0, 1));

    // Through Base64 as pictures arrive from the host.
    auto decoded = sk::Base64Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    ASSERT_TRUE(decoded);
    auto onePixel = sk::Texture::FromEncoded(*decoded);
    ASSERT_TRUE(onePixel) << onePixel.Error();
    EXPECT_EQ((*onePixel)->Width(), 1);
    EXPECT_EQ((*onePixel)->Height(), 1);
}

TEST(Image, HalfSizeAveragesEachTwoByTwoBlock) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<uint8_t> reds;  // bottom row first
        int halfWidth, halfHeight;
        std::vector<uint8_t> halfReds;
    };
    const Case cases[] = {
        {"a block, rounded to nearest", 2, 2, {0, 1, 1, 1}, 1, 1, {1}},
        {"two blocks side by side", 4, 2, {0, 0, 100, 200, 0, 0, 100, 200}, 2, 1, {0, 150}},
        {"an odd side counts its last column twice", 3, 2, {10, 20, 90, 10, 20, 90}, 1, 1, {15}},
        {"a single row halves its width only", 4, 1, {0, 40, 80, 80}, 2, 1, {20, 80}},
        {"one pixel stays one pixel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        sk::Image image(c.width, c.height);
        // Pixel i has its red at i * 4 and its alpha at i * 4 + 3. In the first case the mean is 3
        // / 4, which must round to 1 where integer division gives 0; in the second the right block
        // is 100, 200, 100, 200, so 600 / 4 = 150.
        for (size_t i = 0; i < c.reds.size(); ++i) image.rgba[i * 4] = c.reds[i];
        for (size_t i = 0; i < c.reds.size(); ++i) image.rgba[i * 4 + 3] = 255;
        const sk::Image half = sk::HalfSize(image);
        // The sizes are fatal checks because the loop below indexes half.rgba by the expected
        // size.
        ASSERT_EQ(half.width, c.halfWidth) << c.name;
        ASSERT_EQ(half.height, c.halfHeight) << c.name;
        for (size_t i = 0; i < c.halfReds.size(); ++i) {
            EXPECT_EQ(half.rgba[i * 4], c.halfReds[i]) << c.name << " pixel " << i;
            // Four alphas of 255 add up to 1020, more than a byte holds, so a sum that wrapped
            // would show here.
            EXPECT_EQ(half.rgba[i * 4 + 3], 255) << c.name << " pixel " << i;
        }
    }
}

TEST(Texture, BytesThatAreNoPictureLeaveItAlone) {
    const auto made = sk::Texture::FromEncoded(Bytes("certainly not a PNG"));
    ASSERT_FALSE(made);
    EXPECT_EQ(made.Error(), "not a PNG or JPEG picture");
    auto t = sk::Texture::Create(2, 2, {9, 9, 9, 255});
    // Read before the failed load, so that an equal version afterwards shows the load was not
    // counted as a change.
    const uint64_t version = t->Version();
    // The eight signature bytes are intact, so this is recognised as PNG and fails only in
    // decoding. That is why its message differs from the one for plain text above.
    const auto junk = Bytes("\x89PNG\r\n\x1a\n but broken");
    const sk::Status loaded = t->LoadEncoded(junk.data(), junk.size());
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find("bad PNG"), std::string::npos) << loaded.Error();
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->Version(), version);
}

TEST(Texture, AReadableCopyIsAnIndependentCopySampledAlike) {
    auto t = sk::Texture::Create(4, 3, {10, 20, 30, 255});
    // The last pixel of the 4 by 3 picture gets its own colour, so a copy that merely repeated the
    // fill colour would not pass.
    t->SetPixel(3, 2, {1, 1, 1, 1});
    t->name = "icon";
    t->filter = sk::FilterMode::Point;
    t->wrap = sk::WrapMode::Clamp;
    auto copy = t->ReadableCopy();
    ASSERT_NE(copy, t);
    EXPECT_EQ(copy->Pixels().rgba, t->Pixels().rgba);
    EXPECT_EQ(copy->name, "icon");
    EXPECT_EQ(copy->filter, sk::FilterMode::Point);
    EXPECT_EQ(copy->wrap, sk::WrapMode::Clamp);
    // Writing to the copy and then reading the same pixel of the original shows that they share no
    // storage.
    copy->SetPixel(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(t->GetPixel(0, 0), glm::vec4(10, 20, 30, 255) / 255.0f);
}

TEST(Texture, UniformColourIsFoundOnlyWhenEveryPixelIsAlikeAndFollowsChanges) {
    auto fill = sk::Texture::Create(4, 4, {0, 0, 0, 140});
    EXPECT_EQ(fill->UniformColor(), glm::u8vec4(0, 0, 0, 140));
    // The last pixel alone differs, and only in its alpha.
    fill->SetPixel(3, 3, {0, 0, 0, 1});
    EXPECT_EQ(fill->UniformColor(), std::nullopt);
    // The replacement also changes the size, from 4 by 4 to 3 by 1, so the answer must come from
    // the new pixels and not from the earlier mixed ones.
    fill->SetPixels(sk::Image(3, 1, {7, 8, 9, 10}));
    EXPECT_EQ(fill->UniformColor(), glm::u8vec4(7, 8, 9, 10));
    // The GPU gets white for a picture with no pixels.
    fill->SetPixels(sk::Image());
    EXPECT_EQ(fill->UniformColor(), glm::u8vec4(255));
}

TEST(MeshRendererMaterial, ColourChangesStayOnTheirOwnRenderer) {
    sk::Engine engine;
    // Both renderers get this same pointer, so a colour written straight into it would show on b
    // as well.
    auto shared = sk::Material::Create(sk::ShaderKind::Lit, {0.5f, 0.5f, 0.5f, 1});
    auto* a = sk::GameObject::Create("a")->AddComponent<sk::MeshRenderer>(nullptr, shared);
    auto* b = sk::GameObject::Create("b")->AddComponent<sk::MeshRenderer>(nullptr, shared);
    a->SetColor({1, 0, 0, 1});
    EXPECT_EQ(a->GetColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->GetColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(shared->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(a->GetMaterial(), a->GetMaterial()) << "the own material is made once";
    // Reading b's colour above must not have given b a material of its own; only a, whose colour
    // was set, has left the shared one.
    EXPECT_EQ(b->SharedMaterial(), shared);
    // A renderer without any material gets one on the first colour change.
    auto* bare = sk::GameObject::Create("bare")->AddComponent<sk::MeshRenderer>();
    // With no material to ask, the colour reads as opaque white.
    EXPECT_EQ(bare->GetColor(), glm::vec4(1.0f));
    bare->SetColor({0, 1, 0, 0.5f});
    ASSERT_NE(bare->SharedMaterial(), nullptr);
    EXPECT_EQ(bare->GetColor(), glm::vec4(0, 1, 0, 0.5f));
}

TEST(Draw2DGeometry, CornersKeepPicturesUprightAndRotateAboutThePivot) {
    sk::Quad2D q;
    // The rect is x, y, width, height, so it spans x 10 to 40 and y 20 to 60. The uv has the same
    // form: u runs from 0.25 to 0.75 and v from 0.5 to 1.
    q.rect = {10, 20, 30, 40};
    q.uv = {0.25f, 0.5f, 0.5f, 0.5f};
    glm::vec2 c[4], uv[4];
    // Top-left frame: the screen's bottom edge is the rect's larger y.
    sk::Draw2D::Corners(q, true, c, uv);
    // Corner 0 is the lower left as seen on screen and corner 2 is the one diagonally opposite.
    // With y growing downwards, the lower edge is 20 + 40 = 60.
    EXPECT_EQ(c[0], glm::vec2(10, 60));
    EXPECT_EQ(c[2], glm::vec2(40, 20));
    EXPECT_EQ(uv[0], glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(uv[2], glm::vec2(0.75f, 1.0f));
    sk::Draw2D::Corners(q, false, c, uv);
    EXPECT_EQ(c[0], glm::vec2(10, 20));
    EXPECT_EQ(c[2], glm::vec2(40, 60));
    // The texture coordinates stay with the corner as seen on screen, so they are the same in both
    // frames though corner 0 has moved from y 60 to y 20.
    EXPECT_EQ(uv[0], glm::vec2(0.25f, 0.5f));

    q.rotationDegrees = 90.0f;
    // The pivot is a point in the rect's own coordinates, not an offset into it; here it coincides
    // with the rect's x, y corner.
    q.pivot = {10, 20};
    sk::Draw2D::Corners(q, true, c, uv);
    // (40, 20) is 30 along +x from the pivot; a quarter turn takes it 30 along +y (down the screen).
    EXPECT_NEAR(c[2].x, 10.0f, 1e-4f);
    EXPECT_NEAR(c[2].y, 50.0f, 1e-4f);
}

TEST(Draw2DRecording, HeadlessPassesAreRecordedInOrderAndResetEachFrame) {
    sk::Engine engine;
    auto* module = engine.AddModule(std::make_unique<sk::RenderModule>());
    auto icon = sk::Texture::Create(2, 2);
    struct Painter : sk::Component {
        std::shared_ptr<sk::Texture> icon;
        void OnGUI() override {
            auto& d = sk::Engine::Current().GetModule<sk::RenderModule>()->Overlay();
            d.Begin();
            d.DrawRect({0, 0, 100, 50}, {0, 0, 0, 0.5f});
            // A clip applies to the quads drawn after it, so the rectangle above is recorded
            // without one. Its pass ends with the clip still set, which lets the test check that
            // the next Begin drops it.
            d.SetClip({0, 0, 50, 50});
            // The pivot is the picture's centre: 5 + 16 / 2 = 13 on both axes.
            d.Draw({.texture = icon, .rect = {5, 5, 16, 16}, .rotationDegrees = 45, .pivot = {13, 13}});
            d.End();
        }
    };
    sk::GameObject::Create("ui")->AddComponent<Painter>()->icon = icon;
    engine.RunFrame(1.0f / 60.0f);
    const auto& cmds = module->Overlay().Commands();
    // The immediate-mode pass runs twice a frame (layout, repaint): two passes of two quads.
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].quad.texture, nullptr);
    EXPECT_EQ(cmds[0].quad.color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_FALSE(cmds[0].clip.has_value());
    EXPECT_EQ(cmds[1].quad.texture, icon);
    EXPECT_EQ(cmds[1].quad.rotationDegrees, 45.0f);
    EXPECT_EQ(cmds[1].clip, sk::Rect(0, 0, 50, 50));
    EXPECT_EQ(cmds[2].pass, 2);
    EXPECT_FALSE(cmds[2].clip.has_value()) << "a new pass starts without a clip";
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(module->Overlay().Commands().size(), 4u) << "the list holds one frame";

    // A pass in a camera's frame keeps the camera's rectangle as its viewport.
    auto* camera = sk::GameObject::Create("canvas camera")->AddComponent<sk::Camera>();
    camera->orthographic = true;
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // This pass is drawn outside RunFrame, so it is appended to the last frame's list: front() is
    // still Painter's first quad and back() is the one added here.
    sk::Draw2D& d = module->Overlay();
    d.Begin(*camera);
    d.DrawRect({-1, -1, 2, 2}, glm::vec4(1.0f));
    d.End();
    EXPECT_FALSE(d.Commands().back().yDown);
    EXPECT_EQ(d.Commands().back().viewport, camera->PixelRect());
    EXPECT_FALSE(d.Commands().front().viewport.has_value());
}

TEST(Particles, BurstsEmitOnPlayAndTrailsOnlyWhileMoving) {
    sk::Engine engine;
    auto* o = sk::GameObject::Create("fx");
    auto* blast = o->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::Blast));
    EXPECT_FALSE(blast->IsAlive());
    // Play alone emits the whole burst; no Simulate call is needed before the particles can be
    // counted.
    blast->Play();
    EXPECT_EQ(blast->Particles().size(), static_cast<size_t>(blast->settings.burstCount));
    EXPECT_FALSE(blast->IsEmitting()) << "a burst does not keep emitting";
    // This refers to an element of the live list, so it must not be used after the Simulate call
    // below, which removes the particles.
    const auto& first = blast->Particles().front();
    EXPECT_EQ(blast->ColorOf(first), blast->settings.startColor);
    // One step just longer than the longest lifetime outlasts every particle, however its own
    // lifetime was chosen.
    blast->Simulate(blast->settings.lifetimeMax + 0.01f);
    EXPECT_FALSE(blast->IsAlive());

    auto* trailObject = sk::GameObject::Create("trail");
    auto* trail =
        trailObject->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::BoostTrail));
    trail->Play();
    EXPECT_TRUE(trail->IsEmitting());
    for (int i = 0; i < 30; ++i) trail->Simulate(1.0f / 60.0f);
    EXPECT_TRUE(trail->Particles().empty()) << "standing still emits nothing";
    for (int i = 0; i < 30; ++i) {
        // The object moves before each step, so that Simulate finds a new position to emit for.
        trailObject->GetTransform().Translate({0, 0, 0.5f});  // 30 units per second
        trail->Simulate(1.0f / 60.0f);
    }
    // 90 per second for half a second, less those already faded.
    EXPECT_GT(trail->Particles().size(), 25u);
    // 90 * 0.5 = 45 particles at most; the bound of 46 leaves room for one more from rounding in
    // the summed steps.
    EXPECT_LE(trail->Particles().size(), 46u);
    trail->Stop();
    // The object keeps moving for this second, so it is Stop, and not standing still, that ends
    // the emission while the remaining particles fade.
    for (int i = 0; i < 60; ++i) {
        trailObject->GetTransform().Translate({0, 0, 0.5f});
        trail->Simulate(1.0f / 60.0f);
    }
    EXPECT_FALSE(trail->IsAlive());
}

}  // namespace
