// What the UI module draws for the retained UI, read from the overlay's headless draw list: rectangles
// in the canvas's world frame, hierarchy order, colours times opacity groups and control tints, filled
// images, and canvases in sorting order.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GuiModule.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenModule.h"
#include "support/EngineRig.h"

namespace {

using sk::ui::RectTransform;

// Gives each test a new engine with tweens, rendering and UI but no input, and one canvas named
// HUD to build under. Tests add images with Box, run a frame and inspect the commands it produced.
class GuiDraw : public ::testing::Test, public test::EngineRig {
protected:
    GuiDraw() : EngineRig({.tween = true, .render = true, .gui = true}) {}
    void SetUp() override {
        root = sk::ui::CreateObject("HUD");
        root->AddComponent<sk::ui::Canvas>();
    }
    void TearDown() override { engine.reset(); }

    // Position and size are in reference pixels, 80 to a world unit. The anchors and pivot stay at
    // their defaults, which put the position at the image's centre, measured from the parent's
    // centre. The parent must not be null.
    sk::ui::Image* Box(sk::GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color = glm::vec4(1.0f)) {
        sk::GameObject* o = sk::ui::CreateObject(name, &parent->GetTransform());
        o->GetComponent<RectTransform>()->SetAnchoredPosition(position);
        o->GetComponent<RectTransform>()->SetSizeDelta(size);
        auto* image = o->AddComponent<sk::ui::Image>();
        image->color = color;
        return image;
    }
    // Each call also moves the engine on by a frame, so a change made to the UI is seen by calling
    // it again; the fade test calls it just to let time pass.
    const std::vector<sk::Draw2DCommand>& Frame() { return OverlayFrame(); }
    // x and y are the corner with the smallest coordinates, which is the lower left here because y
    // points up.
    static void ExpectRect(const sk::Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 1e-4f);
        EXPECT_NEAR(r.y, y, 1e-4f);
        EXPECT_NEAR(r.width, w, 1e-4f);
        EXPECT_NEAR(r.height, h, 1e-4f);
    }

    sk::GameObject* root = nullptr;
};

TEST_F(GuiDraw, QuadsAreInTheCanvasWorldFrameParentsBeforeChildren) {
    sk::ui::Image* panel = Box(root, "panel", {0, 0}, {1280, 800});
    Box(panel->GetGameObject(), "icon", {160, -80}, {80, 40});
    Box(root, "later", {-320, 0}, {40, 40});
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].yDown);
    ExpectRect(commands[0].quad.rect, -8, -5, 16, 10);  // the whole screen, 80 reference pixels a unit
    // The centre is (160, -80) / 80 = (2, -1) and the size 1 x 0.5, so the lower-left corner is (2
    // - 0.5, -1 - 0.25).
    ExpectRect(commands[1].quad.rect, 1.5f, -1.25f, 1, 0.5f);
    // Centre (-4, 0) less half of 0.5 each way. It comes last because the panel's whole subtree is
    // drawn before the panel's next sibling.
    ExpectRect(commands[2].quad.rect, -4.25f, -0.25f, 0.5f, 0.5f);
    EXPECT_EQ(commands[0].quad.rotationDegrees, 0.0f);
}

TEST_F(GuiDraw, TurnedElementsAreDrawnTurnedAboutTheirCentre) {
    sk::ui::Image* dial = Box(root, "dial", {80, 0}, {160, 80});
    // With the pivot in the middle of the left edge, the position (80, 0) places that edge at x =
    // 1, and the unturned image spans x from 1 to 3.
    dial->GetGameObject()->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    dial->GetTransform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise on screen, about its pivot
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 1u);
    const sk::Quad2D& q = commands[0].quad;
    EXPECT_NEAR(q.rotationDegrees, 90.0f, 1e-3f);
    glm::vec2 corners[4], uvs[4];
    // Corner 0 was the lower left, (1, -0.5), and corner 2 the upper right, (3, 0.5). A quarter
    // turn about (1, 0) maps the offset (2, 0.5) to (-0.5, 2), which gives (0.5, 2).
    sk::Draw2D::Corners(q, false, corners, uvs);
    // The pivot (1, 0) stays put; the far edge now points straight up, two units long.
    EXPECT_NEAR(corners[0].x, 1.5f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 0.5f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 2.0f, 1e-4f);
}

TEST_F(GuiDraw, OpacityGroupsMultiplyTheAlphaOfEverythingBelow) {
    sk::GameObject* menu = sk::ui::CreateObject("menu", &root->GetTransform());
    auto* outer = menu->AddComponent<sk::ui::CanvasGroup>();
    outer->SetAlpha(0.5f);
    sk::GameObject* page = sk::ui::CreateObject("page", &menu->GetTransform());
    // Nested groups multiply: the image inside gets 0.8 * 0.5 * 0.5 = 0.2, while its colour
    // channels stay untouched.
    page->AddComponent<sk::ui::CanvasGroup>()->alpha = 0.5f;
    Box(page, "inner", {0, 0}, {100, 100}, {0.2f, 0.4f, 0.6f, 0.8f});
    Box(menu, "outer", {0, 0}, {100, 100}, {1, 1, 1, 1});
    sk::GameObject* apart = sk::ui::CreateObject("apart", &page->GetTransform());
    auto* fresh = apart->AddComponent<sk::ui::CanvasGroup>();
    // Cuts the chain of groups here, so the image below is drawn at 0.9 and not at 0.9 * 0.25.
    fresh->ignoreParentGroups = true;
    fresh->alpha = 0.9f;
    Box(apart, "apart image", {0, 0}, {10, 10});
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 3u);
    // Hierarchy order: page (inner, apart image), then outer.
    EXPECT_EQ(commands[0].quad.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f * 0.25f));
    EXPECT_NEAR(commands[1].quad.color.a, 0.9f, 1e-6f);
    EXPECT_EQ(commands[2].quad.color, glm::vec4(1, 1, 1, 0.5f));
    // A fully transparent group draws nothing.
    outer->SetAlpha(0.0f);
    EXPECT_EQ(Frame().size(), 1u);  // only the one that ignores its parents
}

TEST_F(GuiDraw, PressedButtonTintMultipliesTheImageColour) {
    sk::ui::Image* image = Box(root, "brake", {0, 0}, {100, 100}, {1, 0.5f, 1, 1});
    auto* button = image->GetGameObject()->AddComponent<sk::ui::Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    Frame();
    // The rig has no input module, so the handler is called directly; the tint shows in the frame
    // run afterwards. Green becomes 0.5 * 0.5 = 0.25.
    button->OnPointerDown({});
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].quad.color, glm::vec4(0.5f, 0.25f, 0.5f, 1));
}

TEST_F(GuiDraw, FilledImageCropsItsPictureFromTheChosenSide) {
    auto texture = sk::Texture::Create(64, 32);
    struct Case {
        sk::ui::Image::FillMethod method;
        int origin;
        sk::Rect rect;  // world units of a 160 x 80 image at the centre
        sk::Rect uv;    // of a sprite over the right half of the texture
    };
    // At a fill of 0.25 the 2 x 1 unit image keeps a quarter of one side, and the texture
    // rectangle shrinks with it so that the picture is cropped, not squeezed. Horizontally that is
    // 0.5 units and 0.5 * 0.25 = 0.125 of the texture. Origin 0 keeps the left or bottom part.
    // Origin 1 keeps the right or top, so the picture starts at 1 - 0.125 = 0.875.
    const Case cases[] = {
        {sk::ui::Image::FillMethod::Horizontal, 0, {-1, -0.5f, 0.5f, 1}, {0.5f, 0, 0.125f, 1}},
        {sk::ui::Image::FillMethod::Horizontal, 1, {0.5f, -0.5f, 0.5f, 1}, {0.875f, 0, 0.125f, 1}},
        {sk::ui::Image::FillMethod::Vertical, 0, {-1, -0.5f, 2, 0.25f}, {0.5f, 0, 0.5f, 0.25f}},
        {sk::ui::Image::FillMethod::Vertical, 1, {-1, 0.25f, 2, 0.25f}, {0.5f, 0.75f, 0.5f, 0.25f}},
    };
    sk::ui::Image* bar = Box(root, "glow", {0, 0}, {160, 80});
    // The sprite covers texels 32 to 64 of 64, so its texture range starts at 0.5 and is 0.5 wide.
    bar->sprite = sk::ui::Sprite::Create(texture, sk::Rect(32, 0, 32, 32));
    bar->type = sk::ui::Image::Type::Filled;
    bar->fillAmount = 0.25f;
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        const auto& commands = Frame();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].quad.texture, texture);
        ExpectRect(commands[0].quad.rect, c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        ExpectRect(commands[0].quad.uv, c.uv.x, c.uv.y, c.uv.width, c.uv.height);
    }
    // An empty fill gives no command at all, not a quad of zero width.
    bar->fillAmount = 0.0f;
    EXPECT_TRUE(Frame().empty());
}

TEST_F(GuiDraw, CanvasesDrawInSortingOrderEachThroughItsOwnCamera) {
    Box(root, "hud image", {0, 0}, {10, 10}, {1, 0, 0, 1});
    sk::GameObject* popup = sk::ui::CreateObject("Popup");
    // Made after the HUD but sorted below it, so its image has to come first; creation order alone
    // would give the opposite.
    popup->AddComponent<sk::ui::Canvas>()->sortingOrder = -1;
    Box(popup, "popup image", {0, 0}, {10, 10}, {0, 1, 0, 1});
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].quad.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(commands[1].quad.color, glm::vec4(1, 0, 0, 1));
    // Each canvas has its own camera, named after the canvas, and so its commands belong to a
    // separate pass.
    EXPECT_NE(commands[0].pass, commands[1].pass);
    EXPECT_NE(sk::GameObject::Find("Popup Camera"), nullptr);
    EXPECT_NE(sk::GameObject::Find("HUD Camera"), nullptr);
}

TEST_F(GuiDraw, FadesOfTheTweenServiceReachImages) {
    sk::ui::Image* image = Box(root, "title", {0, 0}, {10, 10});
    // The fade is aimed at the canvas object, yet the image on its child must follow. Forty frames
    // are run to get past the half second.
    sk::Tween::FadeTo(root, {{"alpha", 0.0}, {"time", 0.5}, {"easetype", "linear"}});
    for (int i = 0; i < 40; ++i) Frame();
    // The fade changes the image's own colour, not a group's alpha, and an image at zero alpha is
    // left out of the draw list.
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
