// Pieces of a flying world shared by the scenes: terrain with water and a runway, sky and light, the
// chase camera, and a plane placed on the runway.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "art/Biomes.h"
#include "art/Skies.h"
#include "platform/core/GameObject.h"

namespace scenes {

struct TerrainLayout {
    int columns = 129;
    int rows = 129;
    float cellSize = 8.0f;
    unsigned seed = 7;
    float waterLevel = 0.0f;
    glm::vec2 runwayCentre{512.0f, 420.0f};  // (x, z)
    float runwayLength = 400.0f;
    float runwayWidth = 30.0f;
    float runwayHeight = 6.0f;
};

struct World {
    std::vector<float> heights;
    TerrainLayout layout;
    glm::vec3 runwayStart{0.0f};  // on the runway's centre line, near its southern end
    float runwayHeading = 0.0f;   // planes take off towards +z
};

// The ground's heights, flattened around the runway, as BuildTerrain lays them.
std::vector<float> TerrainHeights(const TerrainLayout& layout);
World BuildTerrain(const TerrainLayout& layout, art::Biome biome = art::Biome::Forest);
void BuildSkyAndLight(art::SkyKind sky);
sk::GameObject* BuildChaseCamera();
// The win camera watching `plane`; a camera drawn over the chase camera while active.
sk::GameObject* BuildFinishCamera(sk::GameObject* plane);
// The plane `index` of the catalogue, standing on the runway start (`heightAbove` lifts it).
sk::GameObject* PlacePlane(int index, const World& world, float heightAbove = 0.0f);

struct FlyingWorld {
    sk::GameObject* session = nullptr;  // carries the GameManager
    sk::GameObject* camera = nullptr;
    sk::GameObject* plane = nullptr;
    sk::GameObject* finishCamera = nullptr;  // inactive until shown
    World world;
};

// Everything a flight needs, playing from the first frame: the run's GameManager, the sound player,
// the run's world (terrain, sky and scenery of CurrentWorld()), the chase camera behind the chosen plane
// (StaticVariables.selectedFlight) and the finish camera. Both cameras leave the UI layer to the canvases.
// Without `placePlane` no plane is built: the session builds the run's own at the level's start.
FlyingWorld BuildFlyingWorld(float heightAbove = 0.0f, bool placePlane = true);

}  // namespace scenes
