// Colour render targets for the GL backend: drawing a texture into a temporary one of its size and reading
// the pixels back, and making one. Internal.
#pragma once
#include "platform/render/Image.h"

namespace sk {
class Texture;
namespace gl {
// False (and `out` untouched) when no context is current or the target cannot be made.
bool CopyThroughRenderTarget(const Texture& source, Image& out);
// An RGBA8 texture of `width` x `height` (nearest filtering) attached to a new framebuffer, which is left
// bound; false when the framebuffer is incomplete (the objects are still made, for the caller to delete).
bool MakeColorTarget(int width, int height, unsigned& texture, unsigned& framebuffer);
}  // namespace gl
}  // namespace sk
