// A font file the UI draws texts with (SDL2_ttf behind it). The game's font is WenQuanYi Micro Hei, for
// its Chinese glyphs:
//   1. the file named by the environment variable SKYLARK_FONT, else
//   2. the file given to SetDefaultPath (a setting), else
//   3. the file fontconfig matches for the family "WenQuanYi Micro Hei".
// When none can be opened, one error line names the font and what to do, and texts draw nothing.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace sk::ui {

enum class HorizontalAlign { Left, Center, Right };

class Font {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";

    // Null, after one error line, when the file is not a font that can be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    // The game's font (see above); null when there is none. Looked up again when the variable or the
    // setting changes.
    static std::shared_ptr<Font> Default();
    static void SetDefaultPath(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const;
    // Whether the font has its own glyph for the code point (else it would draw its missing-glyph box).
    bool HasGlyph(char32_t codePoint) const;
    // White pixels with the glyph's coverage as alpha, bottom row first; empty on failure.
    Image RenderGlyph(char32_t codePoint, int pixelSize) const;
    // A UTF-8 text: lines broken at '\n' and, when `wrapWidth` > 0, at word gaps so that no line is wider
    // than `wrapWidth` pixels; lines aligned within the block. Empty for an empty text or on failure.
    Image Render(const std::string& utf8, int pixelSize, int wrapWidth = 0,
                 HorizontalAlign align = HorizontalAlign::Left) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    static Result<std::shared_ptr<Font>> Open(const std::string& path, int faceIndex);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk::ui
