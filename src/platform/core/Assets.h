// Where the game's data files live: `assets/` of the source tree, or $SKYLARK_ASSETS when set.
#pragma once
#include <string>

namespace sk::assets {

std::string Path(const std::string& relative);

}  // namespace sk::assets
