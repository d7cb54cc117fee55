// The three lands a world can be: each picks its sky, and with it its ground's look (art/TerrainLook).
#pragma once
#include <optional>
#include <string>

#include "art/Skies.h"

namespace art {

enum class Biome { Snow, Desert, Forest };

// "snow", "desert" or "forest".
std::optional<Biome> BiomeNamed(const std::string& name);
SkyKind SkyOf(Biome biome);

}  // namespace art
