// libFuzzer target for the picture decoder: any bytes at all go in; the decoder must neither crash nor
// read or write out of bounds (AddressSanitizer and UndefinedBehaviorSanitizer watch), and what comes
// out must keep its promises: a picture within the limits, or a one-line reason.
#include <cstdint>
#include <cstdlib>

#include "platform/render/PictureDecode.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const sk::Result<sk::Image> image = sk::DecodeImage(data, size);
    if (!image) {
        Require(!image.Error().empty() && image.Error().find('\n') == std::string::npos);
        return 0;
    }
    Require(image->width > 0 && image->height > 0);
    Require(image->width <= int(sk::kMaxPictureSide) && image->height <= int(sk::kMaxPictureSide));
    Require(image->rgba.size() == size_t(image->width) * size_t(image->height) * 4);
    // Read every pixel, so a byte the decoder left unwritten or wrote past shows up under the sanitizers.
    unsigned sum = 0;
    for (uint8_t v : image->rgba) sum += v;
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
