/*
 * Turns a label into at most one quad. It converts canvas units to screen pixels, asks the text
 * cache for a rendered box, then converts the box back to units and aligns it in the rectangle.
 * Both directions of the alignment are computed from the enum's number, so the order of TextAnchor
 * must not change.
 */
#include "platform/gui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/RectTransform.h"
#include "platform/gui/TextCache.h"
#include "platform/render/Texture.h"

namespace sk::ui {

void Text::Populate(const PopulateContext& context, std::vector<UiQuad>& out) const {
    const RectTransform* layout = GetRectTransform();
    if (!layout || text.empty() || !context.texts || context.pixelsPerUnit <= 0.0f) return;
    const std::shared_ptr<Font> face = font ? font : Font::Default();
    if (!face) return;
    // Three columns to a row: MiddleRight is 5, so column 2 and row 1.
    const auto column = static_cast<int>(alignment) % 3;
    const auto row = static_cast<int>(alignment) / 3;
    const HorizontalAlign align = column == 0   ? HorizontalAlign::Left
                                  : column == 1 ? HorizontalAlign::Center
                                                : HorizontalAlign::Right;
    const Rect r = layout->LocalRect();
    // Drawn at the screen's own resolution, so a scaled canvas keeps its text sharp.
    const float ppu = context.pixelsPerUnit;
    // Size 14 at 1.5 pixels per unit gives 21; the minimum of 1 keeps a tiny scale from asking for
    // size 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu)));
    // 0 stands for no wrapping, so a wrapped label in a very narrow rectangle must still ask for
    // at least 1.
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.width * ppu))) : 0;
    const RenderedText rendered = context.texts->Get(*face, text, pixels, wrapWidth, align);
    if (!rendered.texture) return;
    // The whole box is aligned in the rectangle; only its inked part is drawn, where it lies in the box.
    const float w = static_cast<float>(rendered.width) / ppu;
    const float h = static_cast<float>(rendered.height) / ppu;
    const float x = column == 0 ? r.x : column == 1 ? r.x + 0.5f * (r.width - w) : r.x + r.width - w;
    // y grows upwards, so the upper row puts the box's top on the rectangle's top, and a box that
    // is too tall runs out below.
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + 0.5f * (r.height - h) : r.y;
    UiQuad q;
    q.texture = rendered.texture;
    q.rect = {x + static_cast<float>(rendered.left) / ppu, y + static_cast<float>(rendered.bottom) / ppu,
              static_cast<float>(rendered.texture->Width()) / ppu,
              static_cast<float>(rendered.texture->Height()) / ppu};
    out.push_back(q);
}

}  // namespace sk::ui
