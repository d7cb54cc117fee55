// The ground of a flying world as the camera sees it: the island's height field in tiles the renderer
// culls, a ring of coarse land beyond it that carries the hills on and sinks into the sea, and a sea that
// follows the camera, so no flight reaches an edge. Physics keeps the island's own height field.
#pragma once
#include <vector>

#include "art/Skies.h"
#include "platform/render/DryLand.h"
#include "platform/render/GroundHeights.h"
#include "platform/render/MeshGen.h"
#include "platform/render/TerrainTiles.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

// Half the width of the sea around the camera: past the cameras' far plane wherever the camera is.
inline constexpr float kSeaReach = 3400.0f;

// The ground's mesh data, made apart from its objects so a background load can make it off the main loop.
struct GroundMeshes {
    // Per level of detail, the same tiles.
    std::vector<std::vector<sk::meshgen::TerrainTile>> island, farLand;
    sk::MeshData sea;
    // Where the island and the far land stand wholly above the water: the sea is cut away over it.
    std::vector<sk::DryLand> dryLand;
    // The highest ground over squares of each, at every level of detail.
    sk::HeightSquares islandHighest, farLandHighest;
};
GroundMeshes PrepareGround(const TerrainLayout& layout, const sk::meshgen::TerrainSettings& land,
                           const std::vector<float>& heights);

// The island's tiles go under `terrain`; the far land and the sea are objects of their own.
void BuildGround(const TerrainLayout& layout, GroundMeshes meshes, art::SkyKind biome,
                 sk::GameObject& terrain);

}  // namespace scenes
