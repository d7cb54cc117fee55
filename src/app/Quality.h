// The rendering quality of a run: the command line's word wins, else the store's "Quality", else the
// default, which is the best look that still holds the frame rate on a software rasterizer.
#pragma once
#include <string>

#include "platform/render/RenderSettings.h"

namespace sk {
class SettingsStore;
}

namespace app {

// Multisampling quadruples what a software rasterizer does per covered pixel (about 5 x the frame time
// measured on llvmpipe), so smooth edges are asked for, not given.
inline constexpr sk::RenderQuality kDefaultQuality = sk::RenderQuality::Low;

// `commandLine` is "low", "high" or empty. A stored word that is neither is logged and ignored.
sk::RenderQuality ChooseQuality(const std::string& commandLine, const sk::SettingsStore& store);

}  // namespace app
