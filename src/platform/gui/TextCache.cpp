/*
 * Renders a text on its first request, cuts it down to its inked part and hands the stored result
 * to later requests with the same key. A running counter stamps an entry when it is made or used,
 * and Trim drops the lowest stamps once the map outgrows its capacity.
 */
#include "platform/gui/TextCache.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace sk::ui {
namespace {

// The box's inked part and a transparent texel round it, placed within the box.
RenderedText InkOf(Image box) {
    RenderedText out;
    out.width = box.width;
    out.height = box.height;
    // The bounds start inverted, so the first inked pixel sets all four. If x1 is still -1 after
    // the scan the box is blank, and it is returned with its size but no texture.
    int x0 = box.width, y0 = box.height, x1 = -1, y1 = -1;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (box.At(x, y).a != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return out;
    // Ink in columns 3 to 7 of a box 10 wide becomes 2 to 8; ink touching the box's edge gets no
    // margin on that side.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(box.width - 1, x1 + 1);
    y1 = std::min(box.height - 1, y1 + 1);
    out.left = x0;
    out.bottom = y0;
    // With nothing to cut off, the box's own pixels are passed on without a copy.
    if (x0 == 0 && y0 == 0 && x1 == box.width - 1 && y1 == box.height - 1) {
        out.texture = Texture::FromImage(std::move(box));
        return out;
    }
    Image ink(x1 - x0 + 1, y1 - y0 + 1);
    // Four bytes per pixel. The copy goes row by row because the box and the cut-out can differ in
    // width.
    const size_t row = static_cast<size_t>(ink.width) * 4;
    for (int y = 0; y < ink.height; ++y)
        std::copy_n(&box.rgba[(static_cast<size_t>(y0 + y) * box.width + x0) * 4], row,
                    &ink.rgba[static_cast<size_t>(y) * row]);
    out.texture = Texture::FromImage(std::move(ink));
    return out;
}

}  // namespace

RenderedText TextCache::Get(const Font& font, const std::string& text, int pixelSize, int wrapWidth,
                            HorizontalAlign align) {
    if (text.empty()) return {};
    // The wrap width is part of the key, so a wrapped label renders again when its width in pixels
    // changes.
    Key key{font.Path(), text, pixelSize, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Image pixels = font.Render(text, pixelSize, wrapWidth, align);
        ++renders_;
        Entry entry;
        entry.lastUse = ++clock_;  // before trimming, so the newest entry is never the one dropped
        if (!pixels.Empty()) {
            entry.text = InkOf(std::move(pixels));
            if (entry.text.texture) {
                // Clamping keeps filtering at one edge from blending in the opposite edge.
                entry.text.texture->wrap = WrapMode::Clamp;
                entry.text.texture->name = "text: " + text;
            }
        }
        it = entries_.emplace(std::move(key), std::move(entry)).first;
        Trim();
        return it->second.text;
    }
    it->second.lastUse = ++clock_;
    return it->second.text;
}

void TextCache::Trim() {
    while (entries_.size() > capacity_) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // Callers hold their own copy of the result, so a texture still in use outlives its entry.
        entries_.erase(oldest);
    }
}

}  // namespace sk::ui
