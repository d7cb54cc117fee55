// The flying scene: the run's world and level, the in-flight display with the throttle slider, the radar
// and the mission banner, and the session's screens: briefing, tutorial, level complete and level fail.
#include "scenes/FlyingHud.h"
#include "scenes/HostObjects.h"
#include "scenes/LevelBuilder.h"
#include "scenes/Scenes.h"
#include "scenes/SessionBuilder.h"
#include "scenes/WorldBuilder.h"
#include "state/StaticVariables.h"

namespace scenes {

void BuildFinalScene() {
    UseLevelWorld(StaticVariables::selectedLevel);
    const FlyingWorld flying = BuildFlyingWorld(0.0f, false);
    const FlyingHud hud = BuildFlyingHud();
    const SessionScreens session = BuildSession(flying);
    AttachSessionScreens(*hud.ui, session);
    AddHostObjects();
}

}  // namespace scenes
