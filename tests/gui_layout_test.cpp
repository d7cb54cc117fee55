// Rect layout on canvases authored for 1280 x 800: anchors, pivots and the scaler's match weight, checked
// in screen pixels after the window grows to 1920 x 1080; and the UI camera's world frame that the game's
// world-space UI constants rely on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/GuiModule.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "support/EngineRig.h"

namespace {

using sk::ui::RectTransform;

// Anchors are fractions of the parent's rectangle, the position runs from the anchors to the
// pivot, and the size delta is added to the span between the anchors. With anchors that coincide
// the delta is simply the size.
RectTransform* Place(sk::GameObject* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 pivot, glm::vec2 position, glm::vec2 sizeDelta) {
    auto* r = sk::ui::CreateObject(name, &parent->GetTransform())->GetComponent<RectTransform>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(sizeDelta);
    return r;
}

class GuiLayout : public ::testing::Test, public test::EngineRig {
protected:
    // The base rig starts the modules before SetUp runs, so the objects below are created inside a
    // running engine.
    GuiLayout() : EngineRig(test::kUiModules) {}
    void SetUp() override {
        root = sk::ui::CreateObject("Canvas");
        canvas = root->AddComponent<sk::ui::Canvas>();
        scaler = root->AddComponent<sk::ui::CanvasScaler>();
        // Anchor and pivot are both the lower-right corner, so the offset (-20, 20) is a margin of
        // 20 on the right and below.
        corner = Place(root, "corner", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {128, 64});
        centre = Place(root, "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {200, 100});
        // Stretched along the top edge: the width is the parent's minus 40, 1240 on the reference
        // screen, while the height comes from the delta alone.
        bar = Place(root, "bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 80});
        // Anchored to the corner box and not to the canvas, so a wrong parent rectangle shows up
        // here as well.
        badge = Place(corner->GetGameObject(), "badge", {0, 1}, {0, 1}, {0, 1}, {8, -8}, {32, 32});
    }
    // The engine goes while the fixture's members still exist; the raw pointers below are not used
    // after this.
    void TearDown() override { engine.reset(); }
    void Frame() { Frames(1); }

    sk::GameObject* root = nullptr;
    sk::ui::Canvas* canvas = nullptr;
    sk::ui::CanvasScaler* scaler = nullptr;
    RectTransform *corner = nullptr, *centre = nullptr, *bar = nullptr, *badge = nullptr;
};

// Checks within a twentieth of a pixel. A failure is reported at these lines and not at the
// caller's, so the label tells which rectangle was wrong.
void ExpectRect(const sk::Rect& found, float x, float y, float w, float h, const char* what) {
    constexpr float kPixel = 0.05f;
    EXPECT_NEAR(found.x, x, kPixel) << what;
    EXPECT_NEAR(found.y, y, kPixel) << what;
    EXPECT_NEAR(found.width, w, kPixel) << what;
    EXPECT_NEAR(found.height, h, kPixel) << what;
}

TEST_F(GuiLayout, ReferenceScreenShowsTheLayoutInReferencePixels) {
    Frame();
    // Screen rectangles count y upwards from the bottom, and x, y name the lower-left corner: here
    // (1132, 20).
    ExpectRect(corner->ScreenRect(), 1280 - 20 - 128, 20, 128, 64, "corner");
    ExpectRect(centre->ScreenRect(), 640 + 100 - 100, 400 - 50 - 50, 200, 100, "centre");
    ExpectRect(bar->ScreenRect(), 20, 800 - 10 - 80, 1240, 80, "bar");
    // The corner box has its top-left at (1132, 84). Eight right and eight down puts the badge's
    // top at 76, and its height of 32 puts its bottom at 44.
    ExpectRect(badge->ScreenRect(), 1132 + 8, 84 - 8 - 32, 32, 32, "badge");
    // The pivot is the origin of the object's own rectangle.
    EXPECT_EQ(corner->LocalRect(), sk::Rect(-128, 0, 128, 64));
    // The pivot (0.5, 1) is the middle of the top edge, so the rectangle reaches 620 to either
    // side and 80 down.
    EXPECT_EQ(bar->LocalRect(), sk::Rect(-620, -80, 1240, 80));
}

struct ScaleCase {
    // 0 follows the width and 1 the height. Between them the ratios are blended as powers: 1.5^0.5
    // * 1.35^0.5 = 1.4230249, where a plain average would give 1.425.
    float match;
    float factor;  // screen pixels per reference pixel on 1920 x 1080
};

// WithParamInterface and not TestWithParam, because the latter derives from testing::Test too and
// would give this class a second copy of that base.
class GuiLayoutScaling : public GuiLayout, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(GuiLayoutScaling, AWiderScreenScalesByTheMatchWeight) {
    scaler->matchWidthOrHeight = GetParam().match;
    // The first frame settles the layout at the reference size, so the second one has to react to
    // a change and not just lay out for the first time.
    Frame();
    sk::Screen::SetSize(1920, 1080);
    Frame();  // the canvas notices the new size by itself
    const float s = GetParam().factor;
    EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
    ExpectRect(corner->ScreenRect(), 1920 - 20 * s - 128 * s, 20 * s, 128 * s, 64 * s, "corner");
    // The offset of 100 and half the width of 200 cancel, so the left edge stays at 960 for every
    // factor. The lower edge does move: at factor 1.5 it is 540 - 150 = 390.
    ExpectRect(centre->ScreenRect(), 960 + 100 * s - 100 * s, 540 - 50 * s - 50 * s, 200 * s, 100 * s,
               "centre");
    // Only the margins scale here; the anchors already span the full 1920 pixels. At factor 1.5
    // the width is 1860.
    ExpectRect(bar->ScreenRect(), 20 * s, 1080 - 10 * s - 80 * s, 1920 - 40 * s, 80 * s, "stretched bar");
    ExpectRect(badge->ScreenRect(), 1920 - 20 * s - 128 * s + 8 * s, 20 * s + 64 * s - 8 * s - 32 * s, 32 * s,
               32 * s, "nested badge");
    // Sizes stay in reference pixels; only the stretched bar's follows the wider canvas.
    EXPECT_EQ(corner->Size(), glm::vec2(128, 64));
    // The canvas is 1920 / s reference pixels wide: 1280 at factor 1.5, which leaves 1240, but
    // about 1422.2 at 1.35, which leaves 1382.2.
    EXPECT_NEAR(bar->Size().x, 1920 / s - 40, 1e-2f);
}

// By width 1920 / 1280, by height 1080 / 800, half-way their geometric mean.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "match " << c.match << ", factor " << c.factor;
}

INSTANTIATE_TEST_SUITE_P(MatchWeights, GuiLayoutScaling,
                         ::testing::Values(ScaleCase{0.0f, 1.5f}, ScaleCase{1.0f, 1.35f},
                                           ScaleCase{0.5f, 1.4230249f}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so 0.5
                             // becomes Match0_5.
                             std::string name = "Match" + ::testing::PrintToString(info.param.match);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(GuiLayout, TheCanvasSpansTenWorldUnitsOfHeightAtEveryScreenSize) {
    auto* handle = sk::ui::CreateObject("handle", &root->GetTransform());
    // A wide, a wider and an upright screen: the height must stay ten units in each while the
    // visible width follows the aspect, 16 units at 1280 x 800 and 6.25 at 800 x 1280.
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1920, 1080), glm::ivec2(800, 1280)}) {
        sk::Screen::SetSize(size.x, size.y);
        Frame();
        const sk::Camera* camera = canvas->GetCamera();
        ASSERT_NE(camera, nullptr);
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        const float aspect = w / h;
        EXPECT_NEAR(camera->WorldToScreenPoint({0, -5, 0}).y, 0.0f, 1e-3f);
        EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 0}).y, h, 1e-2f);
        EXPECT_NEAR(camera->WorldToScreenPoint({5 * aspect, 0, 0}).x, w, 1e-2f);
        // A handle put at world height -3.5 sits at 15 % of the screen's height.
        handle->GetTransform().SetPosition({0, -3.5f, 0});
        // The world runs from -5 to 5, so (-3.5 + 5) / 10 = 0.15, which is pixel row 120 on a
        // screen 800 high.
        EXPECT_NEAR(handle->GetComponent<RectTransform>()->ScreenRect().Center().y, 0.15f * h, 1e-2f);
    }
    // On the reference screen a world unit is 80 reference pixels.
    sk::Screen::SetSize(1280, 800);
    Frame();
    const sk::Rect world = corner->WorldRect();
    // The right edge of the screen is at 5 * 1.6 = 8 units. Margin and width take 148 / 80 = 1.85
    // of them, so the box starts at 6.15.
    EXPECT_NEAR(world.x, 8.0f - (20.0f + 128.0f) / 80.0f, 1e-4f);
    EXPECT_NEAR(world.y, -5.0f + 20.0f / 80.0f, 1e-4f);
    EXPECT_NEAR(world.width, 128.0f / 80.0f, 1e-4f);
    EXPECT_NEAR(world.height, 64.0f / 80.0f, 1e-4f);
}

TEST_F(GuiLayout, UiCameraSeesOnlyTheUiLayer) {
    Frame();
    const sk::Camera* camera = canvas->GetCamera();
    EXPECT_EQ(camera->cullingMask, 1u << 5);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(corner->GetGameObject()->Layer(), 5);
    sk::Camera main;
    sk::ui::ExcludeUiLayer(main);
    // The two checks together pin the mask to 0xFFFFFFDF: bit 5 is cleared and no other layer is
    // lost.
    EXPECT_EQ(main.cullingMask & (1u << 5), 0u);
    EXPECT_EQ(main.cullingMask | (1u << 5), 0xFFFFFFFFu);
}

TEST_F(GuiLayout, AMoveMadeOnTheTransformIsKeptThroughARelayout) {
    Frame();
    // A tween moves the element by its world position, as the game's slide-ins do.
    const glm::vec3 start = centre->GetTransform().Position();
    // The new position has to be written back into the anchored position. Were it kept on the
    // transform alone, the next layout would put the element back at 100.
    centre->GetTransform().SetPosition(start + glm::vec3(1.0f, 0.0f, 0.0f));  // one world unit = 80 units
    EXPECT_NEAR(centre->AnchoredPosition().x, 100.0f + 80.0f, 1e-3f);
    sk::Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_NEAR(centre->AnchoredPosition().x, 180.0f, 1e-3f);
    // The scaler keeps its default weight, under which the factor here is 1.5: the pivot lands at
    // 960 + 270 = 1230 and the left edge at 1080.
    ExpectRect(centre->ScreenRect(), 960 + 180 * 1.5f - 150, 540 - 75 - 75, 300, 150, "moved centre");
}

TEST_F(GuiLayout, SetSizeAccountsForStretchedAnchors) {
    Frame();
    bar->SetSize({600, 40});
    EXPECT_EQ(bar->Size(), glm::vec2(600, 40));
    // The delta is the wanted size less the anchor span. The anchors span 1280 across, giving
    // -680, but nothing in height, so 40 stays 40.
    EXPECT_EQ(bar->SizeDelta(), glm::vec2(600 - 1280, 40));
    // Its children follow their parent's new rectangle at once.
    auto* inside = Place(bar->GetGameObject(), "inside", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    bar->SetSize({300, 40});
    // No frame runs after the resize. The bar stays centred on 640, so its upper-right corner is
    // (790, 790) and the child starts at (780, 780).
    ExpectRect(inside->ScreenRect(), 640 + 150 - 10, 790 - 10, 10, 10, "child of the resized bar");
}

}  // namespace
