/*
 * Refuses missing, empty or oversized data, then picks a decoder by the leading bytes alone, so a
 * file name or declared type plays no part. The decoders in turn call back into the two helpers
 * here: CheckSize on the dimensions they read, then Blank for the pixels to fill.
 */
#include "platform/render/PictureDecode.h"

#include <cstring>
#include <string>

#include "platform/render/PictureCodecs.h"

namespace sk {
namespace {

bool StartsWith(const uint8_t* bytes, size_t size, const char* signature, size_t length) {
    // The length test must come first, so that memcmp never reads past the end of a shorter input.
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

}  // namespace

namespace picture {

Status CheckSize(uint32_t width, uint32_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0) return Fail("the picture is " + size + " pixels: a side of zero");
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return Fail("the picture is " + size + " pixels, over the limit of " +
                    std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide));
    return Success();
}

Image Blank(uint32_t width, uint32_t height) {
    Image image;
    // The casts to int rely on CheckSize having capped both sides at 4096.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(size_t(width) * height * 4);
    return image;
}

}  // namespace picture

Result<Image> DecodeImage(const uint8_t* bytes, size_t size) {
    if (!bytes || size == 0) return Fail("no picture data");
    if (size > kMaxPictureBytes)
        return Fail("the picture data is " + std::to_string(size) + " bytes, over the limit of " +
                    std::to_string(kMaxPictureBytes));
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return picture::DecodePng(bytes, size);
    if (StartsWith(bytes, size, "\xff\xd8\xff", 3)) return picture::DecodeJpeg(bytes, size);
    return Fail("not a PNG or JPEG picture");
}

}  // namespace sk
