// The run's picture fetcher and the pictures held for ads about to be shown, cleared by the reset list with
// the game's other shared values.
#pragma once
#include <deque>
#include <utility>

#include "host/AdPictures.h"

namespace host {

struct AdPicturesState {
    struct Statics {
        PictureFetch fetch;
        std::deque<std::pair<std::string, std::vector<uint8_t>>> held;  // oldest first
    };
    static Statics statics;
};
inline AdPicturesState::Statics AdPicturesState::statics;

}  // namespace host
