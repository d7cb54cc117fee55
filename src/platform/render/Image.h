// RGBA8 pixels in memory, bottom row first (the way textures are sampled and frames are read back), so
// pixel (x, y) has its origin at the lower-left corner like screen coordinates.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace sk {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, const glm::u8vec4& fill = glm::u8vec4(0));

    bool Empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, const glm::u8vec4& c);
    // Number of distinct colours, counted up to `limit` (tests ask "is this frame more than one colour").
    int DistinctColors(int limit = 256) const;
};

// The next level of a mipmap chain: half the size on each side (at least 1), each pixel the rounded mean of
// the 2 x 2 block it covers; on an odd side the last row or column counts twice.
Image HalfSize(const Image& image);

// Writes a PNG (rows flipped so the file reads top row first); on failure one line naming the file and why.
Status WritePng(const Image& image, const std::string& path);

}  // namespace sk
