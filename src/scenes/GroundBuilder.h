// The ground of a flying world as the camera sees it: the island's height field in tiles the renderer
// culls, a ring of coarse land beyond it that carries the hills on and sinks into the sea, and a sea that
// follows the camera, so no flight reaches an edge. Physics keeps the island's own height field.
#pragma once
#include <vector>

#include "art/Skies.h"
#include "platform/render/MeshGen.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

// Half the width of the sea around the camera: past the cameras' far plane wherever the camera is.
inline constexpr float kSeaReach = 3400.0f;

// The island's tiles go under `terrain`; the far land and the sea are objects of their own.
void BuildGround(const TerrainLayout& layout, const sk::meshgen::TerrainSettings& land,
                 const std::vector<float>& heights, art::SkyKind biome, sk::GameObject& terrain);

}  // namespace scenes
