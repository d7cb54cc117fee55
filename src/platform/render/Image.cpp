/*
 * Pixels live in one buffer of four bytes each with no padding between rows, and everything here
 * indexes it as (y * width + x) * 4. WritePng flips the rows, has stb encode into memory through
 * AppendBytes and only then lets WriteFile open the target, so a failed encoding leaves an
 * existing file untouched.
 */
#include "platform/render/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace sk {

// Negative sizes become 0, which leaves the buffer empty and makes Empty() true.
Image::Image(int w, int h, const glm::u8vec4& fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], &fill[0], 4);
}

glm::u8vec4 Image::At(int x, int y) const {
    // Reads outside the image give transparent black, and Set ignores writes there, so callers may
    // run over the border.
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, const glm::u8vec4& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Alpha is part of the compared value, so two pixels that differ only in it count as two colours.
// The scan ends once `limit` is reached, so a result equal to it means that many or more.
int Image::DistinctColors(int limit) const {
    std::unordered_set<uint32_t> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint32_t v = 0;
        std::memcpy(&v, &rgba[i], 4);
        seen.insert(v);
        if (static_cast<int>(seen.size()) >= limit) break;
    }
    return static_cast<int>(seen.size());
}

Image HalfSize(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // An empty source yields one blank pixel; going on would make `at` clamp to index -1.
    if (image.Empty()) return half;
    const auto at = [&image](int x, int y) {
        // The clamp matters for a side of 1: there 2 * 0 + 1 falls back to 0, so the single row or
        // column is averaged with itself.
        return &image.rgba[(static_cast<size_t>(std::min(y, image.height - 1)) *
                                static_cast<size_t>(image.width) +
                            static_cast<size_t>(std::min(x, image.width - 1))) *
                           4];
    };
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x, out += 4) {
            const uint8_t *a = at(2 * x, 2 * y), *b = at(2 * x + 1, 2 * y), *c = at(2 * x, 2 * y + 1),
                          *d = at(2 * x + 1, 2 * y + 1);
            // The sum is computed as int and cannot overflow a byte; adding 2 rounds to nearest,
            // so 0, 0, 1, 1 gives 4 / 4 = 1 and 0, 0, 0, 1 gives 3 / 4 = 0.
            for (int ch = 0; ch < 4; ++ch)
                out[ch] = static_cast<uint8_t>((a[ch] + b[ch] + c[ch] + d[ch] + 2) / 4);
        }
    return half;
}

namespace {

// `context` is the vector WritePng hands to stb; appending keeps the bytes in order however many
// calls deliver them.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Every write and the close are checked: a full disk often only shows when the file is closed.
Status WriteFile(const std::vector<uint8_t>& bytes, const std::string& path) {
    const auto failure = [&path](int error) {
        return Fail("cannot write " + path + ": " + std::strerror(error));
    };
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return failure(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved before fclose, which may overwrite errno; the file is closed even after a failed
    // write, so the handle does not leak.
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) return failure(error);
    if (!closed) return failure(errno);
    return Success();
}

}  // namespace

Status WritePng(const Image& image, const std::string& path) {
    if (image.Empty()) return Fail("cannot write " + path + ": the image is empty");
    // Files store the top row first.
    const size_t row = static_cast<size_t>(image.width) * 4;
    // With a height of 3, row 0 lands in row 2 and row 2 in row 0.
    std::vector<uint8_t> flipped(image.rgba.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(image.height - 1 - y) * row],
                    &image.rgba[static_cast<size_t>(y) * row], row);
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, flipped.data(),
                                static_cast<int>(row)))
        return Fail("cannot write " + path + ": the PNG could not be encoded");
    return WriteFile(png, path);
}

}  // namespace sk
