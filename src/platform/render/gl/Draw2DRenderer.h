// GL side of Draw2D: packs a pass's quads into one vertex buffer and draws runs that share a texture and
// a clip rectangle, in submission order. Internal to platform/render.
#pragma once
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Rect.h"

namespace sk {
struct Draw2DCommand;
class Texture;
}  // namespace sk

namespace sk::gl {

// What a quad puts on screen: its colour in bytes, with the texture's own colour folded in when sampling it
// anywhere gives one colour (then no texture is read at all).
struct ShownQuad {
    const Draw2DCommand* command;
    const Texture* texture;  // null: drawn plain
    glm::u8vec4 color;
};

class Draw2DRenderer {
public:
    // `viewport` in window pixels; the whole window when empty.
    void Flush(const glm::mat4& projection, const std::optional<Rect>& viewport,
               const Draw2DCommand* commands, size_t count);

private:
    std::vector<ShownQuad> shown_;
    std::vector<uint8_t> vertices_;
};

}  // namespace sk::gl
