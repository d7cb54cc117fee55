/*
 * Turns a land's name into a biome and a biome into its sky; names must match exactly, so "Snow"
 * or an empty string gives nullopt.
 */
#include "art/Biomes.h"

namespace art {

std::optional<Biome> BiomeNamed(const std::string& name) {
    if (name == "snow") return Biome::Snow;
    if (name == "desert") return Biome::Desert;
    if (name == "forest") return Biome::Forest;
    return std::nullopt;
}

SkyKind SkyOf(Biome biome) {
    switch (biome) {
        case Biome::Snow:
            return SkyKind::Snow;
        case Biome::Desert:
            return SkyKind::Desert;
        case Biome::Forest:
            return SkyKind::Forest;
    }
    return SkyKind::Forest;
}

}  // namespace art
