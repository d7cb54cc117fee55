// Rendered texts as textures, kept per (font, string, pixel size, wrap width, alignment) so a label is
// drawn by SDL_ttf once, not every frame. The least recently used ones go beyond the capacity. Owned by
// the UI module, so the textures go before the GL context does.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/gui/Font.h"

namespace sk {
class Texture;
}

namespace sk::ui {

// A rendered text: SDL_ttf's whole box (line height by the width of the text or of the wrap) and, as the
// texture, the part of it that holds ink with one transparent texel round it. Most of the box is empty
// (a "1:25" readout fills a tenth of its box), and on a software rasterizer every pixel a quad covers costs
// a texture fetch and a blend whether it shows anything or not; the margin leaves what filtering reads at
// the edges as it was.
struct RenderedText {
    std::shared_ptr<Texture> texture;  // null: nothing to draw
    int width = 0, height = 0;         // the whole box, in pixels
    int left = 0, bottom = 0;          // where the texture's lower left corner lies in it
};

class TextCache {
public:
    // The flight's readouts (speed, height, time) make a new text every few frames, each kept twice (its
    // pixels and the GPU's copy): level 1 flown until its time is up made about 230, all of them kept when
    // there was room for 512. No screen shows more than a few dozen texts at once.
    explicit TextCache(size_t capacity = 128) : capacity_(capacity) {}

    // No texture when the text is empty, blank or cannot be drawn (also remembered, so a failure is not
    // retried).
    RenderedText Get(const Font& font, const std::string& text, int pixelSize, int wrapWidth,
                     HorizontalAlign align);
    size_t Size() const { return entries_.size(); }
    size_t Renders() const { return renders_; }  // SDL_ttf calls so far
    void Clear() { entries_.clear(); }

private:
    using Key = std::tuple<std::string, std::string, int, int, int>;  // font file, text, size, wrap, align
    struct Entry {
        RenderedText text;
        uint64_t lastUse = 0;
    };
    void Trim();

    size_t capacity_;
    std::map<Key, Entry> entries_;
    uint64_t clock_ = 0;
    size_t renders_ = 0;
};

}  // namespace sk::ui
