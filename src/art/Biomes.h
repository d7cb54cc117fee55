// The three lands a world can be: each picks its sky and the colours of its ground.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "art/Skies.h"

namespace art {

enum class Biome { Snow, Desert, Forest };

// "snow", "desert" or "forest".
std::optional<Biome> BiomeNamed(const std::string& name);
SkyKind SkyOf(Biome biome);
// The ground's colour at `height` on ground as steep as `slope` (0 flat, 1 vertical).
glm::vec4 GroundColour(Biome biome, float height, float slope, float waterLevel);

}  // namespace art
