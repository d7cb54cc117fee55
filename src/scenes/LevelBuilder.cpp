#include "scenes/LevelBuilder.h"

#include "missions/LevelsManager.h"

namespace scenes {

LevelSet BuildLevels(int /*levelNumber*/, const World& world) {
    constexpr int kLevels = 15;
    LevelSet set;
    sk::GameObject* holder = sk::GameObject::Create("Levels");
    set.levels = holder->AddComponent<LevelsManager>();
    for (int i = 0; i < kLevels; ++i) {
        sk::GameObject* level = sk::GameObject::Create("Level" + std::to_string(i + 1));
        level->GetTransform().SetParent(&holder->GetTransform(), false);
        level->SetActive(false);
        set.levels->allLevls.push_back(level);
        set.levels->levelCompletingTimes.push_back(120);
        sk::GameObject* start = sk::GameObject::Create("FlightPosition" + std::to_string(i + 1));
        start->GetTransform().SetPosition(world.runwayStart);
        set.flightPositions.push_back(start);
    }
    return set;
}

}  // namespace scenes
