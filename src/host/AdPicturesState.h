// The run's picture fetcher, cleared by the reset list with the game's other shared values.
#pragma once
#include "host/AdPictures.h"

namespace host {

struct AdPicturesState {
    struct Statics {
        PictureFetch fetch;
    };
    static Statics statics;
};
inline AdPicturesState::Statics AdPicturesState::statics;

}  // namespace host
