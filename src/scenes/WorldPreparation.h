// The data work of a flying world (the ground's heights and meshes, the scenery's placement and merged
// meshes), split from the building of its objects: it touches no engine object, so a background scene
// load runs it on a worker thread while the loading screen keeps animating.
#pragma once
#include <vector>

#include "platform/core/ScenePreparation.h"
#include "scenes/GroundBuilder.h"
#include "scenes/WorldBuilder.h"
#include "scenes/WorldLayout.h"
#include "scenes/WorldScenery.h"

namespace scenes {

struct PreparedTerrain {
    std::vector<float> heights;
    GroundMeshes ground;
};
PreparedTerrain PrepareTerrain(const TerrainLayout& layout);
World BuildTerrain(const TerrainLayout& layout, art::Biome biome, PreparedTerrain prepared);

struct PreparedFlyingWorld {
    PreparedTerrain terrain;
    SceneryMeshes scenery;
};
// Reports its way through to `progress` when given one.
PreparedFlyingWorld PrepareFlyingWorld(const WorldLayout& layout,
                                       sk::PreparationProgress* progress = nullptr);
// BuildFlyingWorld from data prepared for the run's world (CurrentWorld()).
FlyingWorld BuildFlyingWorld(PreparedFlyingWorld prepared, float heightAbove = 0.0f, bool placePlane = true);

}  // namespace scenes
