// The levels of the flying scene: the level objects with their targets and level scripts, their time
// limits and the start position of each level, built into the world of the run's level.
#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "scenes/WorldBuilder.h"

class LevelsManager;

namespace scenes {

struct LevelSet {
    LevelsManager* levels = nullptr;                       // on its own scene object
    std::vector<sk::Ref<sk::GameObject>> flightPositions;  // one per level number, index = number - 1
};

// Every level object of the run (inactive until the session activates the run's own), built into
// `world`; `levelNumber` (1-based) is the run's level.
LevelSet BuildLevels(int levelNumber, const World& world);

}  // namespace scenes
