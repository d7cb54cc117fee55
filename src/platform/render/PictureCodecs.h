// The decoders behind DecodeImage. Each is handed bytes that already start with its format's signature
// and are within kMaxPictureBytes; each returns 8-bit RGBA, bottom row first.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace sk::picture {

Result<Image> DecodePng(const uint8_t* bytes, size_t size);
Result<Image> DecodeJpeg(const uint8_t* bytes, size_t size);

// Refuses a side of zero or over kMaxPictureSide, naming the size; both decoders ask before allocating.
Status CheckSize(uint32_t width, uint32_t height);
// An image of that size with its pixels allocated (all zero), ready for a decoder to fill.
Image Blank(uint32_t width, uint32_t height);

}  // namespace sk::picture
