// The ground of each biome: its colours by height and slope and the patterns that break them up (grass
// and fallen needles in the forest, wind-rippled dunes and red sandstone in the desert, drifted snow and
// dark scree in the snow country), all generated at start-up.
//
//   auto material = sk::CreateTerrainMaterial(art::TerrainLookOf(art::SkyKind::Desert, waterLevel));
#pragma once
#include "art/Skies.h"
#include "platform/render/TerrainMaterial.h"

namespace art {

// The biomes are named after their skies. `waterLevel` is where the shore colour begins.
sk::TerrainShading TerrainLookOf(SkyKind biome, float waterLevel);

}  // namespace art
