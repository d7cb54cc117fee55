/*
 * Lays out the run's levels under one holder object. For each level number it makes an inactive
 * level object, a time limit and a start position, and pushes them to three lists that must stay
 * in step: level 3 is index 2 in each. Targets and movers are built for the run's own level alone,
 * with heights taken from the world's ground.
 */
#include "scenes/LevelBuilder.h"

#include "missions/LevelFile.h"
#include "missions/LevelsManager.h"
#include "scenes/LevelMission.h"

namespace scenes {
namespace {

LevelGround GroundOf(const World& world) {
    LevelGround g;
    // A pointer, not a copy: the world has to outlive any use of this ground.
    g.ground.heights = &world.heights;
    g.ground.columns = world.layout.columns;
    g.ground.rows = world.layout.rows;
    g.ground.cellSize = world.layout.cellSize;
    g.ground.waterLevel = world.layout.waterLevel;
    return g;
}

sk::GameObject* StartOf(int number, const LevelData* level, const World& world, const LevelGround& ground) {
    sk::GameObject* start = sk::GameObject::Create("FlightPosition" + std::to_string(number));
    // Without level data there is no start spot to read, so the runway serves as well. Otherwise
    // the plane starts in the air, at the level's height above land or water.
    if (!level || level->startOnRunway) {
        start->GetTransform().SetPosition(world.runwayStart);
        start->GetTransform().SetEulerAngles({0.0f, world.runwayHeading, 0.0f});
    } else {
        start->GetTransform().SetPosition(ground.Air(level->start));
        start->GetTransform().SetEulerAngles({0.0f, level->heading, 0.0f});
    }
    return start;
}

}  // namespace

LevelSet BuildLevels(int levelNumber, const World& world) {
    const std::vector<LevelData>& levels = LevelFile::All();
    const LevelGround ground = GroundOf(world);
    LevelSet set;
    sk::GameObject* holder = sk::GameObject::Create("Levels");
    set.levels = holder->AddComponent<LevelsManager>();
    for (int n = 1; n <= LevelFile::kLevelCount; ++n) {
        // Without level data (a broken file, reported once) every level is an empty one of two minutes.
        const LevelData* level = n <= static_cast<int>(levels.size()) ? &levels[n - 1] : nullptr;
        sk::GameObject* object = sk::GameObject::Create("Level" + std::to_string(n));
        object->GetTransform().SetParent(&holder->GetTransform(), false);
        // Switched off before the mission and movers are attached, so they are built under an
        // inactive parent.
        object->SetActive(false);
        // Only the run's level is laid out: the others belong to other worlds.
        if (level && n == levelNumber) {
            BuildMission(*level, ground, *object);
            for (const LevelMover& mover : level->movers) MakeMover(mover, ground, &object->GetTransform());
        }
        set.levels->allLevls.push_back(object);
        set.levels->levelCompletingTimes.push_back(level ? level->timeLimit : 120);
        // The start is its own scene object, not a child of the level, so it does not depend on
        // the level being active.
        set.flightPositions.push_back(StartOf(n, level, world, ground));
    }
    return set;
}

}  // namespace scenes
