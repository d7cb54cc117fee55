/*
 * Builds tiling grey patterns on the CPU and packs four of them into one texture. TileableNoise
 * sums octaves of lattice noise whose cell counts are whole numbers, which is what lets the edges
 * meet, then rescales the sum to 0..1. PackChannels turns such arrays into bytes, one array to a
 * channel, and needs them to be of the same size as the texture.
 */
#include "platform/render/NoiseTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshParts.h"
#include "platform/render/Texture.h"

namespace sk {
namespace {

// Maps 0..1 onto 0..1 with zero slope at both ends, so neighbouring cells join without a crease;
// 0.25 gives about 0.156.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Value noise on a lattice of `cells` x `rows` that wraps, so the pattern meets itself at the edges.
float WrappedNoise(float x, float y, int cells, int rows, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - std::floor(x)), fy = Smooth(y - std::floor(y));
    auto lattice = [&](int cx, int cy) {
        // The second modulo handles negative coordinates: with 8 cells, 8 wraps to 0 and -1 to 7.
        const auto wx = static_cast<uint32_t>(((cx % cells) + cells) % cells);
        const auto wy = static_cast<uint32_t>(((cy % rows) + rows) % rows);
        return meshgen::Hash01(wx, wy, seed);
    };
    const float a = lattice(ix, iy), b = lattice(ix + 1, iy);
    const float c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

}  // namespace

std::vector<float> TileableNoise(const NoiseSettings& s) {
    const int size = std::max(s.size, 1);
    const int octaves = std::clamp(s.octaves, 1, 8);
    std::vector<float> out(static_cast<size_t>(size) * static_cast<size_t>(size));
    // Rounded to a whole number of at least 1, since a fractional row count would break the seam
    // along y; 2.6 becomes 3.
    const int stretch = std::max(1, static_cast<int>(std::lround(s.stretch)));
    float low = 1e9f, high = -1e9f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0.0f, amplitude = 1.0f;
            int period = std::max(s.period, 1);
            for (int o = 0; o < octaves; ++o) {
                // With size 128 and period 8, the last pixel lands at 7.94, so its right-hand
                // corner is cell 8, which wraps to cell 0.
                const float u = static_cast<float>(x) * static_cast<float>(period) / static_cast<float>(size);
                const float v =
                    static_cast<float>(y) * static_cast<float>(period * stretch) / static_cast<float>(size);
                float n =
                    WrappedNoise(u, v, period, period * stretch, s.seed * 131u + static_cast<uint32_t>(o));
                // A value of 0.5 becomes 1, while 0 and 1 both become 0.
                if (s.ridged) n = 1.0f - std::abs(2.0f * n - 1.0f);
                sum += amplitude * n;
                amplitude *= s.roughness;
                period *= 2;
            }
            out[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = sum;
            low = std::min(low, sum);
            high = std::max(high, sum);
        }
    }
    // Stretched to the full range: every recipe then controls its contrast in the shader, not here.
    const float span = high - low > 1e-6f ? high - low : 1.0f;
    // A constant pattern, such as a single pixel, has a span replaced by 1, so it comes out as 0
    // instead of dividing by zero.
    for (float& v : out) v = (v - low) / span;
    return out;
}

std::shared_ptr<Texture> PackChannels(int size, const std::array<const std::vector<float>*, 4>& patterns) {
    size = std::max(size, 1);
    const size_t count = static_cast<size_t>(size) * static_cast<size_t>(size);
    Image image(size, size);
    for (size_t i = 0; i < count; ++i)
        for (size_t ch = 0; ch < 4; ++ch) {
            const std::vector<float>* p = patterns[ch];
            // A pattern of the wrong length is treated like a null one: 0.5 is stored as 128.
            const float v = p && p->size() == count ? (*p)[i] : 0.5f;
            image.rgba[i * 4 + ch] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        }
    auto texture = Texture::FromImage(std::move(image));
    texture->filter = FilterMode::Trilinear;
    texture->wrap = WrapMode::Repeat;
    return texture;
}

}  // namespace sk
