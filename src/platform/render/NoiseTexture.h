// Generated surface patterns: tileable value noise and a texture packing four such patterns into its
// channels, so one fetch gives a shader four independent grey patterns to shade with.
//
//   std::vector<float> grain = sk::TileableNoise({.size = 128, .period = 16, .octaves = 3, .seed = 5});
//   auto tex = sk::PackChannels(128, {&grain, &ripples, &cracks, &drifts});
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace sk {

class Texture;

struct NoiseSettings {
    int size = 128;          // pixels along each side
    int period = 8;          // lattice cells across the texture at the coarsest octave
    int octaves = 3;         // each finer octave doubles the period, so the pattern still tiles
    float roughness = 0.5f;  // share of amplitude each finer octave keeps
    bool ridged = false;     // folds the noise about its middle: thin dark creases like cracks in rock
    float stretch = 1.0f;    // > 1 squeezes the lattice along y: streaks like wind ripples or grass
    uint32_t seed = 1;
};

// size x size values in [0, 1], row-major, seamless across the edges; deterministic for the settings.
std::vector<float> TileableNoise(const NoiseSettings& settings);

// A size x size texture whose r, g, b, a are the four patterns (each size * size values in [0, 1]; a null
// pattern gives mid grey), repeating, mipmapped so distant ground does not shimmer.
std::shared_ptr<Texture> PackChannels(int size, const std::array<const std::vector<float>*, 4>& patterns);

}  // namespace sk
