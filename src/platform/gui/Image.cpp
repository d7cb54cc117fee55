/*
 * Turns an image into at most one quad, and can resize its rectangle to the picture. Populate
 * starts from the layout's local rectangle, shrinks it to the picture's proportions, then crops it
 * by the fill. The order matters: the fill runs over the picture itself, not over the empty margin
 * beside it.
 */
#include "platform/gui/Image.h"

#include <algorithm>

#include "platform/gui/RectTransform.h"

namespace sk::ui {

void Image::SetNativeSize() {
    RectTransform* r = GetRectTransform();
    if (r && sprite) r->SetSize({sprite->rect.width, sprite->rect.height});
}

void Image::Populate(const PopulateContext&, std::vector<UiQuad>& out) const {
    const RectTransform* layout = GetRectTransform();
    if (!layout) return;
    UiQuad q;
    q.rect = layout->LocalRect();
    if (sprite) {
        q.texture = sprite->texture;
        q.uv = sprite->Uv();
        if (preserveAspect && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) {
            const float aspect = sprite->rect.width / sprite->rect.height;
            // A 200 x 100 picture in a 100 x 100 rectangle: w = min(100, 200) = 100, h = 50, moved
            // up by 25.
            const float w = std::min(q.rect.width, q.rect.height * aspect);
            const float h = w / aspect;
            q.rect = {q.rect.x + 0.5f * (q.rect.width - w), q.rect.y + 0.5f * (q.rect.height - h), w, h};
        }
    }
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        float& pos = horizontal ? q.rect.x : q.rect.y;
        float& size = horizontal ? q.rect.width : q.rect.height;
        float& uvPos = horizontal ? q.uv.x : q.uv.y;
        float& uvSize = horizontal ? q.uv.width : q.uv.height;
        if (fillOrigin == 1) {
            // Shift while the size is still the full one: at 0.25 a span of 0 to 100 becomes 75 to
            // 100.
            pos += size * (1.0f - amount);
            uvPos += uvSize * (1.0f - amount);
        }
        size *= amount;
        uvSize *= amount;
    }
    out.push_back(q);
}

}  // namespace sk::ui
