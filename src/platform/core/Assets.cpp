/*
 * Joins a relative name to the asset root; an empty SKYLARK_ASSETS counts as unset.
 */
#include "platform/core/Assets.h"

#include <cstdlib>

namespace sk::assets {

std::string Path(const std::string& relative) {
    const char* dir = std::getenv("SKYLARK_ASSETS");
    const std::string root = dir && *dir ? dir : SKYLARK_ASSET_DIR;
    return root + "/" + relative;
}

}  // namespace sk::assets
