// The plane's shadow on a real GL context: a caster over a lit ground seen from straight above, the sun
// slanting in, and the pixels read back. Runs with both the desktop and the ES flavour of the shaders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "support/OffscreenWindow.h"

namespace {

// A red caster hangs over grey ground while the camera looks straight down from 60 units, so a
// shadow can be judged from pixel brightness alone. SetUp opens the window, adds the RenderModule
// to the engine and builds the scene; each test then calls FrameWithCasterAt to move the caster,
// run frames and read the picture back. UnderTheSun predicts where the shadow lands, and GroundAt
// and DarkCentreZ turn between world positions and pixels to check it. Thresholds are relative to
// sunlit brightness measured in the same test.
constexpr float kSunPitch = 55.0f;  // degrees below the horizon, light travelling towards +z

// The channels are promoted to int before adding, so the sum runs from 0 to 765 without wrapping.
// Alpha is left out.
int Brightness(const glm::u8vec4& p) {
    return p.r + p.g + p.b;
}

class ShadowOnGl : public ::testing::TestWithParam<sk::GlApi> {
protected:
    void SetUp() override {
        auto opened = test::OpenOffscreenWindow(320, 320, GetParam());
        // A fatal failure here makes gtest skip the test body but still run TearDown, which copes
        // with a null window.
        ASSERT_TRUE(opened) << "no offscreen GL window (SDL_VIDEODRIVER=offscreen, EGL on Mesa): "
                            << opened.Error();
        window = std::move(*opened);
        module = engine->AddModule(
            std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));

        auto* cam = sk::GameObject::Create("cam");
        camera = cam->AddComponent<sk::Camera>();
        camera->clearFlags = sk::CameraClearFlags::SolidColor;
        cam->GetTransform().SetPosition({0, 60, 0});
        // A pitch of 90 degrees turns the camera to face straight down, so its distance to the
        // ground equals its height.
        cam->GetTransform().SetEulerAngles({90, 0, 0});
        auto* sun = sk::GameObject::Create("sun");
        sun->AddComponent<sk::Light>();
        sun->GetTransform().SetEulerAngles({kSunPitch, 0, 0});

        auto* ground = sk::GameObject::Create("ground");
        ground->AddComponent<sk::MeshRenderer>(
            sk::Mesh::Create(sk::meshgen::Water(200, 200, {1, 1, 1, 1}, 20)),
            sk::Material::Create(sk::ShaderKind::Lit, {0.7f, 0.7f, 0.7f, 1}));
        caster = sk::GameObject::Create("caster");
        renderer = caster->AddComponent<sk::MeshRenderer>(
            sk::Mesh::Create(sk::meshgen::Box({3, 1, 3}, {1, 1, 1, 1})),
            sk::Material::Create(sk::ShaderKind::Lit, {1, 0, 0, 1}));
        renderer->castsShadow = true;
    }
    void TearDown() override {
        // The engine owns the RenderModule, which was given *window, so it has to go first.
        // Leaving this to the destructor would reverse the order, since members are destroyed last
        // declared first.
        engine.reset();
        window.reset();
    }
    sk::Image FrameWithCasterAt(float height) {
        caster->GetTransform().SetPosition({0, height, 0});
        for (int i = 0; i < 2; ++i) engine->RunFrame(1.0f / 60.0f);
        return module->ReadPixels();
    }
    // Where the sun's ray through the caster's centre meets the ground.
    static glm::vec3 UnderTheSun(float height) {
        // The sun is pitched about x only, so the shadow shifts along z alone: from height 4 it
        // lands at 4 / tan(55°), about 2.8.
        return {0.0f, 0.0f, height / std::tan(glm::radians(kSunPitch))};
    }
    glm::u8vec4 GroundAt(const sk::Image& image, const glm::vec3& world) {
        // The result is truncated to a pixel and not clamped here, so callers must pass points
        // within the camera's view.
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return image.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Centre, in ground units along z, of the pixels clearly darker than the sunlit ground (the caster's
    // own red pixels left out); NaN when there are none.
    float DarkCentreZ(const sk::Image& image, int litBrightness) {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const glm::u8vec4 p = image.At(x, y);
                // Grey ground has about equal red and green, so it never passes this test, lit or
                // shadowed.
                const bool red = p.r > 2 * p.g + 20;
                // Integer form of "brighter than three quarters of the lit ground": with a lit sum
                // of 400, pixels of 300 or less are kept.
                if (red || Brightness(p) * 4 > litBrightness * 3) continue;
                // The half steps aim at the pixel's centre, and the depth of 60 is the camera's
                // height, which puts the point on the ground plane.
                const glm::vec3 world = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f, 60.0f});
                sum += world.z;
                ++count;
            }
        return count ? static_cast<float>(sum / count) : std::nanf("");
    }

    std::unique_ptr<sk::Engine> engine = std::make_unique<sk::Engine>();
    std::unique_ptr<sk::Window> window;
    // These are borrowed pointers: the engine holds the module, so none of them may be used once
    // TearDown has reset it.
    sk::RenderModule* module = nullptr;
    sk::Camera* camera = nullptr;
    sk::GameObject* caster = nullptr;
    sk::MeshRenderer* renderer = nullptr;
};

TEST_P(ShadowOnGl, DarkensTheGroundUnderALowCasterAndNowhereElse) {
    const sk::Image image = FrameWithCasterAt(4.0f);
    // This spot lies on the side the light comes from, well away from the shadow, and serves as
    // the sunlit reference.
    const int lit = Brightness(GroundAt(image, {20, 0, -20}));
    ASSERT_GT(lit, 300) << "the far ground is in full sun";
    EXPECT_LT(Brightness(GroundAt(image, UnderTheSun(4.0f))) * 10, lit * 7)
        << "shadowed where the sun is blocked";
    // The shadow is centred near z 2.8 and the caster is 3 wide, so these four points lie clear of
    // it on each side.
    for (const glm::vec3& aside :
         {glm::vec3(6, 0, 3), glm::vec3(-6, 0, 3), glm::vec3(0, 0, -4), glm::vec3(0, 0, 10)})
        EXPECT_NEAR(Brightness(GroundAt(image, aside)), lit, 6)
            << "no shadow at " << aside.x << ", " << aside.z;

    // The height stays the same, so the flag is the only difference between the two pictures.
    renderer->castsShadow = false;
    const sk::Image without = FrameWithCasterAt(4.0f);
    EXPECT_NEAR(Brightness(GroundAt(without, UnderTheSun(4.0f))), lit, 6) << "only casters cast";
}

TEST_P(ShadowOnGl, MovesTowardTheCasterAsItDescends) {
    std::vector<float> gaps;
    for (const float height : {24.0f, 12.0f, 5.0f, 2.0f}) {
        const sk::Image image = FrameWithCasterAt(height);
        const int lit = Brightness(GroundAt(image, {20, 0, -20}));
        const float z = DarkCentreZ(image, lit);
        ASSERT_FALSE(std::isnan(z)) << "a shadow at height " << height;
        // The expected centres are about 16.8, 8.4, 3.5 and 1.4. Even the closest pair is 2.1
        // apart, so a tolerance of 1 cannot confuse two heights.
        EXPECT_NEAR(z, UnderTheSun(height).z, 1.0f) << "where the sun puts it, at height " << height;
        gaps.push_back(z);
    }
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_LT(gaps[i], gaps[i - 1]) << "closer at each step down";
}

TEST_P(ShadowOnGl, FallsOnWhatStandsInItWithoutTheGroundShowingThrough) {
    // A green block that casts nothing stands where the caster's shadow falls: the ground's shadowed
    // shading, drawn after everything else in the shadow's box, must not cover it.
    auto* block = sk::GameObject::Create("block");
    block->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(sk::meshgen::Box({2, 1, 2}, {1, 1, 1, 1})),
                                          sk::Material::Create(sk::ShaderKind::Lit, {0.1f, 0.8f, 0.1f, 1}));
    // The block is 1 high with its origin at its centre, so raising it by 0.5 rests it on the
    // ground and puts its top at y 1.
    block->GetTransform().SetPosition(UnderTheSun(6.0f) + glm::vec3(0, 0.5f, 0));
    const sk::Image image = FrameWithCasterAt(6.0f);
    const glm::u8vec4 top = GroundAt(image, UnderTheSun(6.0f) + glm::vec3(0, 1, 0));
    // Ground showing through would be grey, with equal channels, and fail both margins however
    // dark it was.
    EXPECT_TRUE(top.g > top.r + 20 && top.g > top.b + 20)
        << "the block's top, not the ground: " << int(top.r) << ", " << int(top.g) << ", " << int(top.b);
}

TEST_P(ShadowOnGl, DarkensOnlyWhatTakesShadows) {
    // A wide grey block under the caster; where the sun's ray through the caster meets its top.
    auto* block = sk::GameObject::Create("block");
    auto* blockRenderer = block->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(sk::meshgen::Box({8, 1, 8}, {1, 1, 1, 1})),
        sk::Material::Create(sk::ShaderKind::Lit, {0.7f, 0.7f, 0.7f, 1}));
    block->GetTransform().SetPosition({0, 0.5f, UnderTheSun(5.0f).z});
    // The caster is at 6 and the block's top at 1, so the ray drops only 5 before meeting it;
    // hence UnderTheSun(5), about z 3.5.
    const glm::vec3 top = UnderTheSun(5.0f) + glm::vec3(0, 1, 0);
    // Three pictures of the same point follow, each differing from the one before by a single
    // flag. The first, with no shadow cast, gives the lit brightness of the block itself.
    renderer->castsShadow = false;
    const int lit = Brightness(GroundAt(FrameWithCasterAt(6.0f), top));
    renderer->castsShadow = true;
    const int taking = Brightness(GroundAt(FrameWithCasterAt(6.0f), top));
    blockRenderer->receivesShadow = false;
    const int notTaking = Brightness(GroundAt(FrameWithCasterAt(6.0f), top));
    EXPECT_LT(taking * 4, lit * 3) << "the shadow on a block that takes it";
    EXPECT_NEAR(notTaking, lit, 6) << "a block that takes no shadow stays lit under the caster";
}

// Each test runs once per flavour. The names must be unique, and this function gives "Es30" to
// anything but Desktop, so a third value would need its own name.
INSTANTIATE_TEST_SUITE_P(Flavours, ShadowOnGl, ::testing::Values(sk::GlApi::Desktop, sk::GlApi::Es),
                         [](const auto& info) { return info.param == sk::GlApi::Desktop ? "Gl33" : "Es30"; });

}  // namespace
