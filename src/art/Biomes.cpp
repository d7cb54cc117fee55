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

glm::vec4 GroundColour(Biome biome, float height, float slope, float waterLevel) {
    const float t = glm::clamp((height - waterLevel) / 40.0f, 0.0f, 1.0f);
    switch (biome) {
        case Biome::Snow:
            if (height < waterLevel + 1.0f) return {0.62f, 0.62f, 0.6f, 1.0f};  // grey shingle
            if (slope > 0.45f) return {0.42f, 0.42f, 0.45f, 1.0f};  // bare rock where snow slides off
            return glm::mix(glm::vec4(0.8f, 0.84f, 0.9f, 1.0f), glm::vec4(0.94f, 0.95f, 0.98f, 1.0f), t);
        case Biome::Desert:
            if (slope > 0.4f) return {0.66f, 0.42f, 0.3f, 1.0f};  // red cliff
            return glm::mix(glm::vec4(0.88f, 0.76f, 0.52f, 1.0f), glm::vec4(0.8f, 0.6f, 0.4f, 1.0f), t);
        case Biome::Forest:
            break;
    }
    if (height < waterLevel + 1.5f) return {0.86f, 0.80f, 0.60f, 1.0f};  // sand by the water
    if (slope > 0.35f) return {0.50f, 0.46f, 0.42f, 1.0f};               // rock on steep ground
    if (height > 38.0f) return {0.93f, 0.95f, 0.97f, 1.0f};              // snow on the crests
    return glm::mix(glm::vec4(0.36f, 0.62f, 0.28f, 1.0f), glm::vec4(0.26f, 0.45f, 0.22f, 1.0f), t);
}

}  // namespace art
