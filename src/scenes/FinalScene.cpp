// The flying scene: the run's world and level, the in-flight display with the throttle slider and the
// mission banner, and the session's screens: briefing, tutorial, level complete and level fail.
#include "hud/UIManager.h"
#include "scenes/FlyingHud.h"
#include "scenes/Scenes.h"
#include "scenes/SessionBuilder.h"
#include "scenes/WorldBuilder.h"

namespace scenes {

void BuildFinalScene() {
    const FlyingWorld flying = BuildFlyingWorld(0.0f, false);
    const FlyingHud hud = BuildFlyingHud();
    const SessionScreens session = BuildSession(flying);
    auto* ui = hud.canvas->AddComponent<UIManager>();
    ui->playArea = hud.throttle->GetTransform().Parent()->Owner();
    AttachSessionScreens(*ui, session);
}

}  // namespace scenes
