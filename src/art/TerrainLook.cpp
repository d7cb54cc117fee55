#include "art/TerrainLook.h"

#include "platform/render/NoiseTexture.h"
#include "platform/render/Texture.h"

namespace art {
namespace {

constexpr int kPatternSize = 128;

struct Recipe {
    sk::NoiseSettings ground, shore, rock, peak;
};

std::shared_ptr<sk::Texture> Patterns(const Recipe& recipe) {
    const std::vector<float> ground = sk::TileableNoise(recipe.ground);
    const std::vector<float> shore = sk::TileableNoise(recipe.shore);
    const std::vector<float> rock = sk::TileableNoise(recipe.rock);
    const std::vector<float> peak = sk::TileableNoise(recipe.peak);
    auto texture = sk::PackChannels(kPatternSize, {&ground, &shore, &rock, &peak});
    texture->name = "Terrain Patterns";
    return texture;
}

sk::NoiseSettings Noise(int period, int octaves, float roughness, uint32_t seed, bool ridged = false,
                        float stretch = 1.0f) {
    sk::NoiseSettings s;
    s.size = kPatternSize;
    s.period = period;
    s.octaves = octaves;
    s.roughness = roughness;
    s.seed = seed;
    s.ridged = ridged;
    s.stretch = stretch;
    return s;
}

}  // namespace

sk::TerrainShading TerrainLookOf(SkyKind biome, float waterLevel) {
    sk::TerrainShading s;
    Recipe recipe;
    switch (biome) {
        case SkyKind::Forest:
            // Meadow grass going over to darker woodland up the hills, pale beaches, grey crags, snowy tops.
            s.shoreColor = {0.84f, 0.78f, 0.58f, 1.0f};
            s.lowColor = {0.38f, 0.60f, 0.26f, 1.0f};
            s.highColor = {0.22f, 0.40f, 0.19f, 1.0f};
            s.rockColor = {0.50f, 0.47f, 0.43f, 1.0f};
            s.peakColor = {0.93f, 0.95f, 0.97f, 1.0f};
            s.peakStart = 38.0f;
            s.rockSlope = 0.35f;
            s.contrast = 0.55f;
            recipe = {Noise(16, 4, 0.6f, 11), Noise(32, 2, 0.5f, 12), Noise(8, 4, 0.55f, 13, true),
                      Noise(4, 4, 0.5f, 14)};
            break;
        case SkyKind::Desert:
            // Dune sand rippled by the wind, darkening to ochre up the ridges, red sandstone on the slopes
            // and bleached crests; a white salt rim by the water.
            s.shoreColor = {0.86f, 0.82f, 0.72f, 1.0f};
            s.lowColor = {0.80f, 0.64f, 0.42f, 1.0f};
            s.highColor = {0.72f, 0.50f, 0.32f, 1.0f};
            s.rockColor = {0.66f, 0.40f, 0.27f, 1.0f};
            s.peakColor = {0.90f, 0.80f, 0.62f, 1.0f};
            s.peakStart = 42.0f;
            s.rockSlope = 0.30f;
            s.contrast = 0.40f;
            recipe = {Noise(8, 3, 0.45f, 21, false, 4.0f), Noise(32, 2, 0.4f, 22),
                      Noise(6, 4, 0.6f, 23, true), Noise(4, 3, 0.5f, 24)};
            break;
        case SkyKind::Snow:
            // Drifted snow from the shore up, grey shingle at the water, dark scree where it is too steep
            // for snow to lie, blue ice on the heights.
            // Darker than white: the snow sky's bright ambient light lifts it, and the patterns must survive.
            s.shoreColor = {0.46f, 0.47f, 0.50f, 1.0f};
            s.lowColor = {0.70f, 0.73f, 0.79f, 1.0f};
            s.highColor = {0.78f, 0.80f, 0.86f, 1.0f};
            s.rockColor = {0.30f, 0.32f, 0.36f, 1.0f};
            s.peakColor = {0.62f, 0.72f, 0.84f, 1.0f};
            s.peakStart = 32.0f;
            s.rockSlope = 0.32f;
            s.contrast = 0.45f;
            recipe = {Noise(4, 4, 0.55f, 31, false, 2.0f), Noise(32, 3, 0.6f, 32),
                      Noise(8, 4, 0.6f, 33, true), Noise(4, 4, 0.5f, 34)};
            break;
    }
    s.shoreTop = waterLevel + 1.5f;
    s.peakStart += waterLevel;
    s.patterns = Patterns(recipe);
    return s;
}

}  // namespace art
