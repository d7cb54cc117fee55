// Turns picture bytes from outside (the host, ads, downloads, Base64 text) into pixels. Only PNG and JPEG
// are read, chosen by their signature, and both go through libraries hardened for hostile input; anything
// else, anything larger than the limits below and anything with a side of zero is refused in one line.
//
//   sk::Result<sk::Image> image = sk::DecodeImage(bytes.data(), bytes.size());
//   if (!image) log::Warn("ad picture: {}", image.Error());
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace sk {

// Larger pictures are no use on a phone-sized texture budget, and the caps bound what a hostile file can
// make the decoder allocate: at most 64 MiB of pixels from at most 32 MiB of file.
inline constexpr uint32_t kMaxPictureSide = 4096;
inline constexpr size_t kMaxPictureBytes = size_t(32) << 20;

Result<Image> DecodeImage(const uint8_t* bytes, size_t size);

}  // namespace sk
