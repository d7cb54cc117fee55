/*
 * Builds a square greyscale picture by summing three octaves of interpolated lattice noise at each
 * pixel. The lattice hashes wrapped coordinates instead of storing a table, so equal arguments
 * give equal bytes. Each octave wraps at its own cell count, which makes opposite edges meet.
 */
#include "platform/render/CloudNoise.h"

#include <algorithm>
#include <cmath>

namespace sk::render {
namespace {

// A lattice value from 0 to 1 that wraps every `period` cells.
float Lattice(int x, int y, int period, uint32_t seed) {
    // The double modulo keeps negatives in range: with period 4, -1 becomes (-1 + 4) % 4 = 3. Cell
    // 4 becomes 0, so the last column blends towards the first.
    uint32_t h = static_cast<uint32_t>((x % period + period) % period) * 374761393u +
                 static_cast<uint32_t>((y % period + period) % period) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // The fade has zero slope at 0 and 1, so no crease shows along cell borders.
    const float ux = fx * fx * (3.0f - 2.0f * fx), uy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
    const float c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * ux) * (1.0f - uy) + (c + (d - c) * ux) * uy;
}

}  // namespace

std::vector<uint8_t> TileableCloudNoise(int size, int cells) {
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size));
    constexpr int kOctaves = 3;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0.0f, weight = 0.5f, total = 0.0f;
            for (int o = 0; o < kOctaves; ++o) {
                const int period = cells << o;
                const float scale = static_cast<float>(period) / static_cast<float>(size);
                sum += weight * ValueNoise(static_cast<float>(x) * scale, static_cast<float>(y) * scale,
                                           period, static_cast<uint32_t>(o + 1));
                // The weights add up to 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores the
                // 0 to 1 range.
                total += weight;
                weight *= 0.5f;
            }
            out[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::lround(std::clamp(sum / total, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}

}  // namespace sk::render
