// Texts with Chinese glyphs: the game's font (WenQuanYi Micro Hei through fontconfig) has a real glyph
// for every character of a briefing line, a label renders once per string and size, a missing font is
// one clear error and no crash, and on a real GL context (offscreen, no display) the label's pixels land
// where its rectangle is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Font.h"
#include "platform/gui/GuiModule.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/TextCache.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "support/EngineRig.h"
#include "support/OffscreenWindow.h"

namespace {

const char* const kBriefing = "任务：穿过所有圆环";
const std::u32string kBriefingChars = U"任务：穿过所有圆环";
constexpr char32_t kUnassigned = 0x0378;  // no font has it: it shows the missing-glyph box

int Coverage(const sk::Image& image) {
    int lit = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) lit += image.rgba[i] > 128;
    return lit;
}

TEST(GuiFont, EveryCharacterOfTheBriefingHasItsOwnGlyph) {
    std::shared_ptr<sk::ui::Font> font = sk::ui::Font::Default();
    ASSERT_NE(font, nullptr) << "the game's font must be installed (fonts-wqy-microhei)";
    ASSERT_FALSE(font->HasGlyph(kUnassigned));
    const sk::Image box = font->RenderGlyph(kUnassigned, 48);
    std::vector<sk::Image> glyphs;
    for (char32_t c : kBriefingChars) {
        EXPECT_TRUE(font->HasGlyph(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
        glyphs.push_back(font->RenderGlyph(c, 48));
        EXPECT_GT(Coverage(glyphs.back()), 20)
            << "U+" << std::hex << static_cast<uint32_t>(c) << " drew nothing";
        EXPECT_NE(glyphs.back().rgba, box.rgba)
            << "U+" << std::hex << static_cast<uint32_t>(c) << " is the box";
    }
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t k = i + 1; k < glyphs.size(); ++k)
            EXPECT_NE(glyphs[i].rgba, glyphs[k].rgba)
                << "glyphs " << i << " and " << k << " are the same picture";
}

class GuiText : public ::testing::Test, public test::EngineRig {
protected:
    GuiText() : EngineRig(test::kUiModules) {}
    void SetUp() override {
        root = sk::ui::CreateObject("HUD");
        root->AddComponent<sk::ui::Canvas>();
        sk::GameObject* o = sk::ui::CreateObject("briefing", &root->GetTransform());
        o->GetComponent<sk::ui::RectTransform>()->SetSizeDelta({800, 200});
        label = o->AddComponent<sk::ui::Text>();
        label->text = kBriefing;
        label->fontSize = 40;
        label->alignment = sk::ui::TextAnchor::MiddleCenter;
    }
    void TearDown() override { engine.reset(); }
    const std::vector<sk::Draw2DCommand>& Frame() { return OverlayFrame(); }

    sk::GameObject* root = nullptr;
    sk::ui::Text* label = nullptr;
};

TEST_F(GuiText, ALabelIsRenderedOncePerStringAndSizeAndPlacedByItsAlignment) {
    Frame();
    Frame();
    const auto& commands = Frame();
    EXPECT_EQ(gui->Texts().Renders(), 1u);
    ASSERT_EQ(commands.size(), 1u);
    const sk::Quad2D& q = commands[0].quad;
    ASSERT_NE(q.texture, nullptr);
    // 40 units at 80 to the world unit: the ink of half a unit of line height, centred on the rectangle's
    // centre (the glyphs' ink sits a little off the middle of their line).
    EXPECT_NEAR(q.rect.Center().x, 0.0f, 0.03f);
    EXPECT_NEAR(q.rect.Center().y, 0.0f, 0.06f);
    EXPECT_NEAR(q.rect.height, 0.45f, 0.1f);
    EXPECT_GT(q.rect.width, 9 * 0.4f);  // nine full-width characters
    EXPECT_GT(Coverage(q.texture->Pixels()), 200);
    const int height = q.texture->Height();

    label->text = "00:00";
    Frame();
    label->text = kBriefing;
    Frame();
    EXPECT_EQ(gui->Texts().Renders(), 2u);
    // A scaled canvas on a larger screen draws it anew at the screen's resolution.
    root->AddComponent<sk::ui::CanvasScaler>();
    sk::Screen::SetSize(2560, 1600);
    const auto& scaled = Frame();
    EXPECT_EQ(gui->Texts().Renders(), 3u);
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_NEAR(scaled[0].quad.texture->Height(), 2 * height, 3);  // each with a clear texel round it
}

// Full, the cache drops the text used longest ago, not the one just asked for again; a dropped text comes
// back by being drawn anew.
TEST(GuiTextCache, DropsTheLeastRecentlyUsedTextBeyondItsCapacity) {
    const auto font = sk::ui::Font::Default();
    ASSERT_NE(font, nullptr);
    sk::ui::TextCache cache(2);
    auto get = [&](const char* text) {
        return cache.Get(*font, text, 20, 0, sk::ui::HorizontalAlign::Left).texture;
    };
    const auto one = get("1");
    ASSERT_NE(one, nullptr);
    get("2");
    EXPECT_EQ(get("1"), one);
    get("3");
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(get("1"), one) << "the most recently used stays";
    EXPECT_EQ(cache.Renders(), 3u);
    get("2");
    EXPECT_EQ(cache.Renders(), 4u) << "the least recently used went";
}

// A text keeps only the inked part of SDL_ttf's box, with a clear texel round it: drawn where it lies in
// the box it is the same picture, and nothing outside it had any ink. A blank text draws nothing.
TEST(GuiTextCache, KeepsTheInkedPartOfTheBoxWhereItLies) {
    const auto font = sk::ui::Font::Default();
    ASSERT_NE(font, nullptr);
    sk::ui::TextCache cache;
    for (const auto& [text, wrap] : {std::pair<const char*, int>{"1:25", 153}, {kBriefing, 0}, {"94", 0}}) {
        SCOPED_TRACE(text);
        const sk::Image box = font->Render(text, 40, wrap, sk::ui::HorizontalAlign::Center);
        const sk::ui::RenderedText got = cache.Get(*font, text, 40, wrap, sk::ui::HorizontalAlign::Center);
        ASSERT_NE(got.texture, nullptr);
        EXPECT_EQ(got.width, box.width);
        EXPECT_EQ(got.height, box.height);
        const sk::Image& ink = got.texture->Pixels();
        EXPECT_LT(ink.width * ink.height, box.width * box.height) << "nothing was cut away";
        int clearEdge = 0, edge = 0;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                const int ix = x - got.left, iy = y - got.bottom;
                if (ix < 0 || iy < 0 || ix >= ink.width || iy >= ink.height) {
                    ASSERT_EQ(box.At(x, y).a, 0) << "ink left out at " << x << "," << y;
                    continue;
                }
                ASSERT_EQ(ink.At(ix, iy), box.At(x, y)) << x << "," << y;
                // Where the ink reaches the box's own edge, so does the texture.
                const bool onEdge = (ix == 0 && x > 0) || (iy == 0 && y > 0) ||
                                    (ix == ink.width - 1 && x < box.width - 1) ||
                                    (iy == ink.height - 1 && y < box.height - 1);
                edge += onEdge;
                clearEdge += onEdge && ink.At(ix, iy).a == 0;
            }
        EXPECT_EQ(clearEdge, edge) << "the texture's edge inside the box must be clear, so filtering reads "
                                      "no ink past it";
    }
    EXPECT_EQ(cache.Get(*font, "   ", 40, 0, sk::ui::HorizontalAlign::Left).texture, nullptr);
}

TEST_F(GuiText, AMissingFontIsOneClearErrorAndTheTextDrawsNothing) {
    const std::string missing = "/nonexistent/skylark-missing-font.ttf";
    setenv("SKYLARK_FONT", missing.c_str(), 1);
    sk::log::ClearErrors();
    Frame();
    Frame();
    const auto& commands = Frame();
    unsetenv("SKYLARK_FONT");
    EXPECT_TRUE(commands.empty());
    ASSERT_EQ(sk::log::Errors().size(), 1u);
    const std::string& error = sk::log::Errors()[0];
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_NE(error.find("SKYLARK_FONT"), std::string::npos) << error;
    // Without the variable the game's font is found again.
    EXPECT_EQ(Frame().size(), 1u);
}

// A real frame: the label's white glyphs where its rectangle is, nothing elsewhere.
TEST(GuiTextOnGl, LabelPixelsLandInsideItsRectangle) {
    auto opened = test::OpenOffscreenWindow(640, 400);
    ASSERT_TRUE(opened) << "an offscreen GL window (EGL on Mesa) must open here: " << opened.Error();
    std::unique_ptr<sk::Window> window = std::move(*opened);
    {
        auto engine = std::make_unique<sk::Engine>();
        auto* render = engine->AddModule(
            std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));
        engine->AddModule(std::make_unique<sk::GuiModule>());
        sk::GameObject* root = sk::ui::CreateObject("HUD");
        root->AddComponent<sk::ui::Canvas>();
        root->AddComponent<sk::ui::CanvasScaler>();  // 640 x 400 is half the reference size
        sk::GameObject* o = sk::ui::CreateObject("briefing", &root->GetTransform());
        auto* rect = o->GetComponent<sk::ui::RectTransform>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -40});
        rect->SetSizeDelta({900, 120});
        auto* label = o->AddComponent<sk::ui::Text>();
        label->text = kBriefing;
        label->fontSize = 80;
        label->alignment = sk::ui::TextAnchor::MiddleCenter;
        sk::GameObject* marker = sk::ui::CreateObject("marker", &root->GetTransform());
        auto* markerRect = marker->GetComponent<sk::ui::RectTransform>();
        markerRect->SetAnchors({0, 0}, {0, 0});
        markerRect->SetPivot({0, 0});
        markerRect->SetAnchoredPosition({40, 40});
        markerRect->SetSizeDelta({200, 100});
        marker->AddComponent<sk::ui::Image>()->color = {1, 0, 0, 1};

        for (int i = 0; i < 2; ++i) engine->RunFrame(1.0f / 60.0f);
        const sk::Image frame = render->ReadPixels();
        ASSERT_EQ(frame.width, 640);
        const sk::Rect where = rect->ScreenRect();
        EXPECT_NEAR(where.y + where.height, 400 - 20, 0.5f);
        int inside = 0, outside = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const glm::u8vec4 p = frame.At(x, y);
                if (p.r < 160 || p.g < 160 || p.b < 160) continue;  // not a white text pixel
                (where.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
            }
        EXPECT_GT(inside, 400) << "the label drew too few pixels inside its rectangle";
        EXPECT_EQ(outside, 0);
        // The marker: red from (20, 20) for 100 x 50 screen pixels.
        const glm::u8vec4 red = frame.At(70, 45);
        EXPECT_GT(red.r, 200);
        EXPECT_LT(red.g, 30);
        EXPECT_LT(frame.At(130, 80).r, 30);  // just past its upper-right corner
        engine.reset();
    }
    window.reset();
}

}  // namespace
