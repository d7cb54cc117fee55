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
}

namespace sk::gl {

class Draw2DRenderer {
public:
    // `viewport` in window pixels; the whole window when empty.
    void Flush(const glm::mat4& projection, const std::optional<Rect>& viewport,
               const Draw2DCommand* commands, size_t count);

private:
    std::vector<uint8_t> vertices_;
};

}  // namespace sk::gl
