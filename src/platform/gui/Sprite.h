// A picture: a part of a texture with a pivot, as UI images show it.
#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "platform/render/Rect.h"

namespace sk {
class Texture;
}

namespace sk::ui {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;              // texture pixels, from the lower-left corner
    glm::vec2 pivot{0.5f};  // fraction of `rect`

    // A picture of `rect` of the texture; of the whole texture when the rect is left out.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          glm::vec2 pivot = glm::vec2(0.5f));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          glm::vec2 pivot = glm::vec2(0.5f));

    // `rect` as texture coordinates (0..1).
    Rect Uv() const;
};

}  // namespace sk::ui
