// Draws a texture into a temporary render target of its size and reads the pixels back. Internal.
#pragma once
#include "platform/render/Image.h"

namespace sk {
class Texture;
namespace gl {
// False (and `out` untouched) when no context is current or the target cannot be made.
bool CopyThroughRenderTarget(const Texture& source, Image& out);
}  // namespace gl
}  // namespace sk
