// The immediate-mode pass as the HUD and the radar use it: textures drawn into top-left rectangles,
// turned about a pivot with the matrix saved and restored, recorded in the overlay's draw list headless;
// nothing drawn in the layout pass; the camera fade on top of everything.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiModule.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"
#include "platform/tween/CameraFade.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenModule.h"
#include "support/EngineRig.h"

namespace {

// Draws in every pass, as game code does: the pass decides whether anything shows.
class Needle : public sk::Component {
public:
    std::shared_ptr<sk::Texture> needle = sk::Texture::Create(4, 4);
    std::shared_ptr<sk::Texture> dial = sk::Texture::Create(4, 4);
    std::vector<sk::GuiPass> passes;
    std::vector<bool> restored;

    void OnGUI() override {
        passes.push_back(sk::Gui::CurrentPass());
        const glm::mat3 saved = sk::Gui::GetMatrix();
        sk::Gui::RotateAroundPivot(30.0f, {132.0f, 164.0f});
        sk::Gui::DrawTexture({100, 100, 64, 64}, needle);
        sk::Gui::SetMatrix(saved);
        restored.push_back(sk::Gui::GetMatrix() == glm::mat3(1.0f));
        sk::Gui::color = {1, 0, 0, 0.5f};
        sk::Gui::DrawTexture({300, 10, 20, 20}, dial);
    }
};

class GuiImmediate : public ::testing::Test, public test::EngineRig {
protected:
    GuiImmediate() : EngineRig({.tween = true, .render = true, .gui = true}) {}
    void SetUp() override { needle = sk::GameObject::Create("hud")->AddComponent<Needle>(); }
    void TearDown() override { engine.reset(); }
    const std::vector<sk::Draw2DCommand>& Frame() { return OverlayFrame(); }

    Needle* needle = nullptr;
};

TEST_F(GuiImmediate, RotatedTextureIsRecordedWithItsRectangleAndTurnAndTheMatrixComesBack) {
    const auto& commands = Frame();
    ASSERT_EQ(needle->passes, (std::vector<sk::GuiPass>{sk::GuiPass::Layout, sk::GuiPass::Repaint}));
    // One frame, two passes, one copy of each texture: the layout pass drew nothing.
    ASSERT_EQ(commands.size(), 2u);
    const sk::Quad2D& turned = commands[0].quad;
    EXPECT_EQ(turned.texture, needle->needle);
    EXPECT_TRUE(commands[0].yDown);
    EXPECT_NEAR(turned.rect.x, 100, 1e-3f);
    EXPECT_NEAR(turned.rect.y, 100, 1e-3f);
    EXPECT_NEAR(turned.rect.width, 64, 1e-3f);
    EXPECT_NEAR(turned.rect.height, 64, 1e-3f);
    EXPECT_NEAR(turned.rotationDegrees, 30, 1e-3f);
    EXPECT_NEAR(turned.pivot.x, 132, 1e-3f);
    EXPECT_NEAR(turned.pivot.y, 164, 1e-3f);
    // Clockwise on screen: the top-left corner (100, 100) swings up and to the right about the pivot.
    glm::vec2 corners[4], uvs[4];
    sk::Draw2D::Corners(turned, true, corners, uvs);
    EXPECT_NEAR(corners[3].x, 132 - 32 * std::cos(glm::radians(30.0f)) + 64 * std::sin(glm::radians(30.0f)),
                1e-3f);
    EXPECT_NEAR(corners[3].y, 164 - 32 * std::sin(glm::radians(30.0f)) - 64 * std::cos(glm::radians(30.0f)),
                1e-3f);

    const sk::Quad2D& after = commands[1].quad;
    EXPECT_EQ(after.texture, needle->dial);
    EXPECT_EQ(after.rect, sk::Rect(300, 10, 20, 20));
    EXPECT_EQ(after.rotationDegrees, 0.0f);
    EXPECT_EQ(after.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(needle->restored, (std::vector<bool>{true, true}));
}

TEST_F(GuiImmediate, EveryFrameStartsWithAnIdentityMatrixAndWhite) {
    Frame();
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 2u);                            // the previous frame's are gone
    EXPECT_NEAR(commands[0].quad.rotationDegrees, 30, 1e-3f);  // not 60: the matrix did not carry over
    EXPECT_EQ(needle->passes.size(), 4u);
}

TEST_F(GuiImmediate, NothingDrawsOutsideTheRepaintPass) {
    Frame();
    const size_t before = render->Overlay().Commands().size();
    sk::Gui::DrawTexture({0, 0, 10, 10}, needle->dial);  // from a frame hook, not OnGUI
    EXPECT_EQ(render->Overlay().Commands().size(), before);
    EXPECT_EQ(sk::Gui::CurrentPass(), sk::GuiPass::Layout);
    EXPECT_FALSE(sk::Gui::InPass());
}

TEST_F(GuiImmediate, CameraFadeCoversEverythingLast) {
    sk::GameObject* overlay = sk::Tween::CameraFadeAdd();
    overlay->GetComponent<sk::CameraFadeOverlay>()->SetColor({0, 0, 0, 0.6f});
    const auto& commands = Frame();
    ASSERT_EQ(commands.size(), 3u);
    const sk::Quad2D& fade = commands.back().quad;
    EXPECT_EQ(fade.texture, nullptr);
    EXPECT_EQ(fade.rect, sk::Rect(0, 0, 1280, 800));
    EXPECT_EQ(fade.color, glm::vec4(0, 0, 0, 0.6f));
    // A clear fade draws nothing.
    overlay->GetComponent<sk::CameraFadeOverlay>()->SetColor({0, 0, 0, 0});
    EXPECT_EQ(Frame().size(), 2u);
}

// The recorded quad must put the rectangle's corners exactly where the matrix sends them.
struct MatrixCase {
    const char* name;
    glm::mat3 matrix;
};

glm::mat3 Turn(float degrees, glm::vec2 pivot) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return glm::mat3(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1) * glm::mat3(c, s, 0, -s, c, 0, 0, 0, 1) *
           glm::mat3(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
}
glm::mat3 Scale(float sx, float sy) {
    return glm::mat3(sx, 0, 0, 0, sy, 0, 0, 0, 1);
}
glm::mat3 Move(float x, float y) {
    return glm::mat3(1, 0, 0, 0, 1, 0, x, y, 1);
}

class GuiMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(GuiMatrix, RecordedCornersFollowTheMatrix) {
    const sk::Rect rect(40, 60, 80, 30);
    const glm::mat3& m = GetParam().matrix;
    const sk::Quad2D q = sk::Gui::TransformedQuad(m, rect);
    glm::vec2 corners[4], uvs[4];
    sk::Draw2D::Corners(q, true, corners, uvs);
    // Corners in screen order (bottom-left, bottom-right, top-right, top-left of a y-down rectangle)
    // with the uv each must show.
    const glm::vec2 source[4] = {{40, 90}, {120, 90}, {120, 60}, {40, 60}};
    const glm::vec2 sourceUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 wanted = glm::vec2(m * glm::vec3(source[i], 1.0f));
        bool found = false;
        for (int k = 0; k < 4; ++k)
            if (glm::distance(corners[k], wanted) < 1e-3f && glm::distance(uvs[k], sourceUv[i]) < 1e-5f)
                found = true;
        EXPECT_TRUE(found) << GetParam().name << ": corner " << i << " should land at (" << wanted.x << ", "
                           << wanted.y << ") with its own texture coordinate";
    }
}

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Matrices, GuiMatrix,
                         ::testing::Values(MatrixCase{"identity", glm::mat3(1.0f)},
                                           MatrixCase{"move", Move(15, -7)},
                                           MatrixCase{"scale to a larger screen", Scale(1.5f, 1.35f)},
                                           MatrixCase{"turn about a pivot", Turn(30, {132, 164})},
                                           MatrixCase{"turn about the origin", Turn(-75, {0, 0})},
                                           MatrixCase{"scale then turn", Turn(120, {10, 10}) * Scale(2, 2)},
                                           MatrixCase{"turn, move", Move(50, 20) * Turn(45, {80, 75})},
                                           MatrixCase{"mirror", Scale(-1, 1)},
                                           MatrixCase{"half turn", Turn(180, {80, 75})}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
