// A GL window for tests that draw for real: offscreen, through EGL on Mesa, with no display needed.
#pragma once
#include <memory>

#include "platform/core/Result.h"
#include "platform/render/Window.h"

namespace test {

// Points SDL at its offscreen video driver (before SDL starts its video, so call it first) and opens a
// `width` x `height` window without vsync.
sk::Result<std::unique_ptr<sk::Window>> OpenOffscreenWindow(int width, int height,
                                                            sk::GlApi api = sk::GlApi::Desktop);

}  // namespace test
