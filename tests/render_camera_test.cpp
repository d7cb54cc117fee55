// Camera maths and culling without GL: conversions between world, viewport and screen points, and what
// the headless renderer's draw log says each camera would draw.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "art/Effects.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sky.h"
#include "support/EngineRig.h"

namespace sk {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in Rect's own namespace. A
// failed comparison of two rects then prints their numbers.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace sk

namespace {

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// A unit cube's worth of triangles: the planner only needs bounds and a triangle count.
std::shared_ptr<sk::Mesh> SmallMesh() {
    // One triangle, but its corners reach -0.5 and 0.5 on all three axes, so the bounds are the
    // full unit cube. As each object adds one triangle, a triangle total is also a count of drawn
    // objects.
    sk::MeshData d;
    d.positions = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    d.indices = {0, 1, 2};
    return sk::Mesh::Create(d, "tri");
}

// Runs without the render module: these conversions need only the camera, its transform and the
// screen size.
class CameraMaths : public ::testing::Test, public test::EngineRig {
protected:
    CameraMaths() : EngineRig({}) {}
};

struct PoseCase {
    const char* name;
    bool orthographic;
    sk::Rect rect;
};

TEST_F(CameraMaths, WorldToScreenAndBackRoundTrips) {
    const PoseCase cases[] = {
        {"perspective, full screen", false, {0, 0, 1, 1}},
        {"perspective, viewport rect", false, {0.25f, 0.1f, 0.5f, 0.6f}},
        {"orthographic, full screen", true, {0, 0, 1, 1}},
        {"orthographic, viewport rect", true, {0.6f, 0.5f, 0.4f, 0.5f}},
    };
    // Depths from a few metres to over a hundred, on both sides of the view, so that errors
    // growing with distance show.
    const glm::vec3 points[] = {{3, 4, 40}, {-20, 1, 15}, {10, -6, 120}, {0.5f, 2.5f, 7}};
    for (const PoseCase& c : cases) {
        auto* o = sk::GameObject::Create(c.name);
        auto* cam = o->AddComponent<sk::Camera>();
        cam->orthographic = c.orthographic;
        cam->orthographicSize = 12.0f;
        cam->fieldOfView = 55.0f;
        cam->rect = c.rect;
        // Moved and turned about all three axes, so no part of the view transform is an identity
        // that could hide a mistake.
        o->GetTransform().SetPosition({2, 5, -10});
        o->GetTransform().SetEulerAngles({12, 25, 5});
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            const float forwardDistance =
                glm::dot(p - o->GetTransform().Position(), o->GetTransform().Forward());
            EXPECT_NEAR(screen.z, forwardDistance, 1e-3f) << c.name << ": z is the distance along the view";
            // The tolerance grows with the point's distance from the origin, as float error does:
            // for (10, -6, 120), about 120.6 long, it is 0.24.
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f * glm::length(p),
                       std::string(c.name) + " screen");
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 2e-3f * glm::length(p),
                       std::string(c.name) + " viewport");
            // The ray through the point's pixel passes through the point.
            const sk::Ray ray = cam->ScreenPointToRay(screen);
            const glm::vec3 toPoint = p - ray.origin;
            // Taking away the part along the ray leaves the perpendicular miss, which should be
            // almost nothing. This holds only for a direction of length one.
            const glm::vec3 offRay = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
            EXPECT_LT(glm::length(offRay), 1e-3f * glm::length(p)) << c.name << ": ray misses the point";
        }
        // Removed before the next case, so only one camera exists at a time.
        sk::Destroy(o);
    }
}

TEST_F(CameraMaths, EdgesOfTheViewLandOnTheEdgesOfTheCameraRect) {
    // An unrotated camera at the origin: right is +x on screen, up is +y, and the vertical field of view
    // (or orthographic size) spans the rect's height exactly.
    auto* o = sk::GameObject::Create("cam");
    auto* cam = o->AddComponent<sk::Camera>();
    cam->fieldOfView = 60.0f;
    cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};  // 640 x 400 pixels from (640, 200)
    const float d = 30.0f;
    // Half of the 60 degree view is 30 degrees, so at 30 m the top edge is 30 * tan 30 = 17.32 m
    // up. The rect's 640:400 shape puts the side edge 1.6 times as far out, at 27.71 m.
    const float halfH = d * std::tan(glm::radians(30.0f));
    const float halfW = halfH * (640.0f / 400.0f);
    // Expected pixels are on the whole screen, not within the rect: the rect's centre is (640 +
    // 320, 200 + 200) = (960, 400).
    struct Case {
        glm::vec3 world;
        glm::vec2 screen;
    } const perspective[] = {
        {{0, 0, d}, {960, 400}},       // centre of the rect
        {{0, halfH, d}, {960, 600}},   // top edge
        {{halfW, 0, d}, {1280, 400}},  // right edge
        {{-halfW, -halfH, d}, {640, 200}},
    };
    for (const Case& c : perspective) {
        const glm::vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        EXPECT_NEAR(s.z, d, 1e-4f);
    }
    cam->orthographic = true;
    cam->orthographicSize = 8.0f;
    // The orthographic size is half the height, so 8 m up and 8 * 1.6 = 12.8 m across is the top
    // right corner. The depth of 50 has no effect on x and y.
    const glm::vec3 top = cam->WorldToScreenPoint({8.0f * 1.6f, 8.0f, 50.0f});
    EXPECT_NEAR(top.x, 1280.0f, 0.01f);
    EXPECT_NEAR(top.y, 600.0f, 0.01f);
    // Viewport points are relative to the camera's rect: its middle is 0.5, although that lies
    // three quarters across the screen.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, 5}).x, 0.5f, 1e-5f);
    // A point behind the camera has a negative distance.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraMaths, ViewportAndScreenPointsFollowTheRectAndScreenSize) {
    sk::Screen::SetSize(1000, 500);
    auto* cam = sk::GameObject::Create("cam")->AddComponent<sk::Camera>();
    cam->rect = {0.2f, 0.4f, 0.5f, 0.5f};
    // 0.2 * 1000 and 0.4 * 500 both give 200; half of each side gives 500 by 250.
    EXPECT_EQ(cam->PixelRect(), sk::Rect(200, 200, 500, 250));
    // x is 200 + 0.5 * 500 and y is 200 + 1 * 250, both 450; the distance of 7 passes through
    // unchanged.
    const glm::vec3 s = cam->ViewportToScreenPoint({0.5f, 1.0f, 7.0f});
    ExpectNear(s, {450, 450, 7}, 1e-4f, "viewport to screen");
    ExpectNear(cam->ScreenToViewportPoint(s), {0.5f, 1.0f, 7.0f}, 1e-5f, "screen to viewport");
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

TEST_F(CameraMaths, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(sk::Camera::Main(), nullptr);
    // Created before the tagged ones, so taking simply the first camera would return the wrong
    // one.
    auto* untagged = sk::GameObject::Create("plain")->AddComponent<sk::Camera>();
    auto* first = sk::GameObject::Create("first")->AddComponent<sk::Camera>();
    auto* second = sk::GameObject::Create("second")->AddComponent<sk::Camera>();
    first->GetGameObject()->SetTag("MainCamera");
    second->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(sk::Camera::Main(), first);
    // Two ways of dropping out are tried: here the component is disabled, further down the whole
    // object is made inactive. Both are looked at afresh on each call, and enabling the first
    // camera brings it back.
    first->SetEnabled(false);
    EXPECT_EQ(sk::Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(sk::Camera::Main(), nullptr) << "untagged cameras never count";
    first->SetEnabled(true);
    EXPECT_EQ(sk::Camera::Main(), first);
    (void)untagged;
}

// Asks the rig for a render module, whose draw log the tests read in place of pixels. A camera
// named "cam" is made before each test and looks along +z, where the objects are put.
class HeadlessCulling : public ::testing::Test, public test::EngineRig {
protected:
    HeadlessCulling() : EngineRig({.render = true}) {}
    void SetUp() override {
        camera = sk::GameObject::Create("cam")->AddComponent<sk::Camera>();
        camera->farClipPlane = 500.0f;
    }
    // All objects share the fixture's one-triangle mesh and differ in name, place, layer and
    // shader. The renderer is returned so that a test can switch it or its object off.
    sk::MeshRenderer* Put(const std::string& name, const glm::vec3& position, int layer = 0,
                          sk::ShaderKind shader = sk::ShaderKind::Lit) {
        auto* o = sk::GameObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<sk::MeshRenderer>(mesh, sk::Material::Create(shader));
    }
    // Runs one frame and returns that camera's entry in the renderer's record of the last frame.
    // Read the result before the next frame runs, as it refers to that record and is not a copy.
    const sk::CameraDraw& Frame(const std::string& cameraName = "cam") {
        engine->RunFrame(1.0f / 60.0f);
        const sk::CameraDraw* draw = render->LastFrame().Find(cameraName);
        EXPECT_NE(draw, nullptr) << "no record for camera " << cameraName;
        // Static, because the function returns a reference: after a failed lookup the caller still
        // gets a valid, empty record and the test goes on.
        static const sk::CameraDraw empty;
        return draw ? *draw : empty;
    }

    sk::Camera* camera = nullptr;
    std::shared_ptr<sk::Mesh> mesh = SmallMesh();
};

TEST_F(HeadlessCulling, LayerMaskAndPerLayerDistancesDecideWhatIsDrawn) {
    // All layers but 8.
    camera->cullingMask = ~(1u << 8);
    // Cuts layer 13 at 50 m, well inside the far plane of 500. "far default" stands at the same 60
    // m as "far scenery" but on layer 0, so it stays.
    camera->layerCullDistances[13] = 50.0f;
    Put("near scenery", {0, 0, 40}, 13);
    Put("far scenery", {0, 0, 60}, 13);
    Put("far default", {0, 0, 60}, 0);
    Put("hidden layer", {0, 0, 10}, 8);
    Put("behind", {0, 0, -20}, 0);
    Put("past far plane", {0, 0, 510}, 0);
    Put("off to the side", {200, 0, 30}, 0);
    auto* disabled = Put("disabled", {0, 0, 20}, 0);
    // Disabled renderers and inactive objects are left out before any culling: nine objects are
    // put, but two drawn and five culled make seven.
    disabled->SetEnabled(false);
    Put("inactive", {0, 0, 20}, 0)->GetGameObject()->SetActive(false);

    const sk::CameraDraw& d = Frame();
    EXPECT_EQ(d.ObjectNames(), (std::vector<std::string>{"near scenery", "far default"}));
    EXPECT_EQ(d.culledByLayer, 1);
    EXPECT_EQ(d.culledByDistance, 1);
    // Behind the camera, past the far plane and off to the side: the far plane counts as part of
    // the frustum, not as a distance cull.
    EXPECT_EQ(d.culledByFrustum, 3);
    EXPECT_EQ(d.triangles, 2u);
}

TEST_F(HeadlessCulling, ASubmergedTailCountsOnlyFromUnderItsSurface) {
    // Two triangles, the second under a surface at -10 m; and a mesh wholly under it.
    sk::MeshData two;
    // The first triangle lies between 0 and 1 m, the second between -20 and -19 m, below the
    // surface at -10.
    two.positions = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, -20, 0}, {1, -20, 0}, {0, -19, 0}};
    two.indices = {0, 1, 2, 3, 4, 5};
    auto tailed = sk::Mesh::Create(two, "tailed");
    // The surface's height, then how many triangles at the end of the index list lie under it.
    tailed->SetSubmerged({-10.0f, 1});
    auto sunk = sk::Mesh::Create(two, "sunk");
    sunk->SetSubmerged({-10.0f, 5});  // clamped to both
    EXPECT_EQ(sunk->GetSubmerged().triangles, 2u);
    for (const auto& [name, m] : {std::pair{"tailed", tailed}, std::pair{"sunk", sunk}}) {
        auto* o = sk::GameObject::Create(name);
        o->GetTransform().SetPosition({0, 0, 30});
        o->AddComponent<sk::MeshRenderer>(m, sk::Material::Create());
    }
    camera->GetTransform().SetPosition({0, 0, 0});
    const sk::CameraDraw& above = Frame();
    // From above, the tail is left out: one triangle of "tailed" remains and none of "sunk", which
    // then does not appear in the log at all.
    EXPECT_EQ(above.ObjectNames(), std::vector<std::string>{"tailed"});
    EXPECT_EQ(above.triangles, 1u);
    // Below the surface at -10, so both meshes count in full: 2 + 2 triangles.
    camera->GetTransform().SetPosition({0, -15, 0});
    const sk::CameraDraw& under = Frame();
    EXPECT_EQ(under.ObjectNames(), (std::vector<std::string>{"tailed", "sunk"}));
    EXPECT_EQ(under.triangles, 4u);
}

TEST_F(HeadlessCulling, TheSkyReachesOnlyAsLowAsASheetThatCoversBelowLeavesIt) {
    // A level sheet 1,000 m square at 0 m; the camera's far plane 500 m off, its near plane 0.3 m.
    sk::MeshData square;
    square.positions = {{-500, 0, -500}, {500, 0, -500}, {500, 0, 500}, {-500, 0, 500}};
    square.indices = {0, 2, 1, 0, 3, 2};
    auto* sheet = sk::GameObject::Create("sheet")->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(square, "sheet"), sk::Material::Create());
    // The sky is cut short only for a renderer that says it covers what is below; the end of the
    // test takes this back.
    sheet->coversBelow = true;
    sk::RenderSettings::skybox = sk::Sky::CreateMaterial({});
    // Straight down: the value when nothing limits the sky, so it is drawn all the way.
    const float down = -glm::half_pi<float>();
    struct Case {
        const char* what;
        glm::vec3 camera;
        float lowest;  // radians, within 0.02 (the margin under the edge)
    };
    // The first two cases give about -0.10 and -0.46 radians. Near a side the sheet ends 100 m
    // away, so the sky has to reach further down there than the far plane alone would ask. In the
    // other four the sheet cannot be relied on to hide the lower sky, so it goes right down.
    const Case cases[] = {
        // The far plane ends the view first: sin t = 50 / 500.
        {"50 m over the middle", {0, 50, 0}, -std::asin(0.1f)},
        // The sheet's side 100 m off ends it first: tan t = 50 / 100.
        {"near a side", {400, 50, 0}, -std::atan(0.5f)},
        {"over the far plane's reach", {0, 600, 0}, down},
        {"under the sheet", {0, -5, 0}, down},
        {"within the near plane of it", {0, 0.2f, 0}, down},
        {"outside its square", {700, 50, 0}, down},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition(c.camera);
        camera->GetTransform().SetEulerAngles({20, 0, 0});  // looking down onto it
        const sk::CameraDraw& d = Frame();
        ASSERT_TRUE(d.Drew("sheet")) << c.what;
        EXPECT_NEAR(d.skyLowest, c.lowest, 0.02f) << c.what;
        // Near is not enough: the sky must end slightly below the sheet's edge, or a gap could
        // open between the two. The cases that go straight down have no edge and are let through.
        EXPECT_TRUE(c.lowest == down || d.skyLowest < c.lowest) << c.what << ": no margin under the edge";
    }
    sheet->coversBelow = false;
    camera->GetTransform().SetPosition({0, 50, 0});
    EXPECT_EQ(Frame().skyLowest, down) << "a sheet that is not said to cover counts for nothing";
}

// Opaque objects go near to far, so that near ones hide what is behind them early; transparent
// ones blend over what is already there and need far to near.
TEST_F(HeadlessCulling, OpaqueNearestFirstThenTransparentFarthestFirst) {
    // The nearest object of all, put first and yet expected last, so neither creation order nor
    // distance alone gives the right list.
    Put("glass near", {0, 0, 10}, 0, sk::ShaderKind::Transparent);
    Put("wall far", {0, 0, 50}, 0);
    Put("glass far", {0, 0, 40}, 0, sk::ShaderKind::TransparentUnlit);
    Put("wall near", {0, 0, 20}, 0, sk::ShaderKind::Unlit);
    EXPECT_EQ(Frame().ObjectNames(),
              (std::vector<std::string>{"wall near", "wall far", "glass far", "glass near"}));
}

TEST_F(HeadlessCulling, CamerasAreRecordedInDepthOrderWithTheirOwnMasks) {
    // Higher than the other camera's -1, so this one is recorded second although it was created
    // first.
    camera->depth = 5.0f;
    auto* ui = sk::GameObject::Create("ui cam")->AddComponent<sk::Camera>();
    ui->depth = -1.0f;
    // Only layer 5, so this camera sees the panel and not the world. The first camera keeps its
    // default mask and sees both.
    ui->cullingMask = 1u << 5;
    ui->clearFlags = sk::CameraClearFlags::Depth;
    Put("world", {0, 0, 10}, 0);
    Put("panel", {0, 0, 10}, 5);
    engine->RunFrame(1.0f / 60.0f);
    const auto& cams = render->LastFrame().cameras;
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_EQ(cams[0].cameraName, "ui cam");
    EXPECT_EQ(cams[0].ObjectNames(), std::vector<std::string>{"panel"});
    EXPECT_FALSE(cams[0].sky);
    EXPECT_EQ(cams[1].cameraName, "cam");
    EXPECT_EQ(cams[1].ObjectNames(), (std::vector<std::string>{"world", "panel"}));
}

// Two cameras' layouts: the rect of the one drawn first, how the later one clears and where, and
// whether the first is then wholly painted over.
struct CoverCase {
    const char* name;
    sk::Rect firstRect;
    sk::CameraClearFlags laterClear;
    sk::Rect laterRect;
    bool firstHidden;
};

class CameraCover : public HeadlessCulling, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CameraCover, ACameraIsLeftUndrawnOnlyWhenALaterOneClearsEveryPixelOfIt) {
    const CoverCase& c = GetParam();
    camera->rect = c.firstRect;
    auto* later = sk::GameObject::Create("later cam")->AddComponent<sk::Camera>();
    // Above the fixture camera's depth, which is left at its default, so this one is drawn last.
    later->depth = 1.0f;
    later->clearFlags = c.laterClear;
    later->rect = c.laterRect;
    Put("box", {0, 0, 10});
    engine->RunFrame(1.0f / 60.0f);
    const auto& cams = render->LastFrame().cameras;
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_EQ(cams[0].hidden, c.firstHidden) << c.name;
    // Hiding skips the drawing, not the planning: the log lists the box either way.
    EXPECT_EQ(cams[0].ObjectNames(), std::vector<std::string>{"box"}) << "still planned and logged";
    EXPECT_FALSE(cams[1].hidden) << "nothing is drawn after the last camera";
}

// Hiding takes both a clear that replaces colour (sky or solid) and a rect that contains the first
// one. In "SkyOverlappingAnInset" the first covers 0.25 to 0.75 across and the later starts at
// 0.5, so a strip stays visible. The names become test names, which GoogleTest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CameraCover,
    ::testing::Values(
        CoverCase{"SkyOverAll", {0, 0, 1, 1}, sk::CameraClearFlags::Skybox, {0, 0, 1, 1}, true},
        CoverCase{"ColourOverAll", {0, 0, 1, 1}, sk::CameraClearFlags::SolidColor, {0, 0, 1, 1}, true},
        CoverCase{"DepthOnlyOverAll", {0, 0, 1, 1}, sk::CameraClearFlags::Depth, {0, 0, 1, 1}, false},
        CoverCase{"NoClearOverAll", {0, 0, 1, 1}, sk::CameraClearFlags::Nothing, {0, 0, 1, 1}, false},
        CoverCase{"SkyOverHalf", {0, 0, 1, 1}, sk::CameraClearFlags::Skybox, {0, 0, 0.5f, 1}, false},
        CoverCase{
            "SkyOverAnInset", {0.25f, 0.25f, 0.5f, 0.5f}, sk::CameraClearFlags::Skybox, {0, 0, 1, 1}, true},
        CoverCase{"SkyOverlappingAnInset",
                  {0.25f, 0.25f, 0.5f, 0.5f},
                  sk::CameraClearFlags::Skybox,
                  {0.5f, 0, 0.5f, 1},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessCulling, ParticleEffectsAreDrawnOnlyWhileTheyHaveParticles) {
    auto* o = sk::GameObject::Create("fx");
    o->GetTransform().SetPosition({0, 0, 20});
    // Adding the component emits nothing: the effect stays out of the log until Play().
    auto* fx = o->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::StarPickup));
    EXPECT_TRUE(Frame().particleEffects.empty());
    fx->Play();
    const sk::CameraDraw& d = Frame();
    ASSERT_EQ(d.particleEffects.size(), 1u);
    // The whole burst is out in the first frame after Play(), and none of it has died yet.
    EXPECT_EQ(d.particles, static_cast<size_t>(fx->settings.burstCount));
    // 120 frames of 1/60 s make two seconds of game time.
    for (int i = 0; i < 120; ++i) engine->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(render->LastFrame().cameras[0].particleEffects.empty())
        << "two seconds outlive every particle";
}

}  // namespace
