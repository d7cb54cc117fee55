/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * coordinates.
 */
#include "platform/gui/Sprite.h"

#include "platform/render/Texture.h"

namespace sk::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, glm::vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec2 pivot) {
    // Measured before the std::move below empties the pointer.
    const Rect whole = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                      static_cast<float>(texture->Height()))
                               : Rect();
    return Create(std::move(texture), whole, pivot);
}

Rect Sprite::Uv() const {
    // Covers the whole range when there is no size to divide by.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // In a 256 x 128 texture, {64, 32, 128, 64} becomes {0.25, 0.25, 0.5, 0.5}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace sk::ui
