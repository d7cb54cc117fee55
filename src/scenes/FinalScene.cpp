// The flying scene: terrain, water and runway under a sky, the chosen plane on the runway, the chase and
// finish cameras, and the in-flight display with the throttle slider and the mission banner.
#include "scenes/FlyingHud.h"
#include "scenes/LevelBuilder.h"
#include "scenes/Scenes.h"
#include "scenes/WorldBuilder.h"
#include "state/StaticVariables.h"

namespace scenes {

void BuildFinalScene() {
    // Until the tutorial runs in this scene, the throttle takes touches from the start.
    StaticVariables::slidercanMove = true;
    UseLevelWorld(StaticVariables::selectedLevel);
    BuildFlyingWorld();
    BuildFlyingHud();
}

}  // namespace scenes
