// The flying scene in two steps: the data of the run's level world, made by work that touches no engine
// object (on a worker thread when the scene loads in the background), then the scene built from it.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/ScenePreparation.h"
#include "scenes/WorldLayout.h"
#include "scenes/WorldPreparation.h"

namespace scenes {

struct FinalSceneData {
    std::optional<WorldLayout> world;  // the run's level's world; none: the run's world stays
    std::string worldError;            // why the level's world could not be read
    PreparedFlyingWorld flying;        // for `world`, else for the run's world
};

// On the main loop: reads the run's level and world; the returned work makes the scene's data.
std::function<FinalSceneData(sk::PreparationProgress&)> PrepareFinalScene();
void BuildFinalScene(FinalSceneData& data);

}  // namespace scenes
