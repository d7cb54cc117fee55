// The session of the flying scene: the run's GameManager given its scene data (the levels and their
// start positions, a holder and a template per plane, the effects, the sky materials), the water's crash
// volume, the tutorial, and the session's canvas with the briefing, the tutorial and the end screens.
#pragma once
#include "scenes/EndScreens.h"
#include "scenes/WorldBuilder.h"

class GameManager;
class UIManager;

namespace scenes {

struct SessionScreens {
    sk::GameObject* canvas = nullptr;
    EndScreens ends;
};

// Fills the GameManager of `flying` (built without a plane); the plane is built when the run starts.
SessionScreens BuildSession(const FlyingWorld& flying);
// Hands the end screens to the in-flight screen, through which the session shows them.
void AttachSessionScreens(UIManager& ui, const SessionScreens& screens);

}  // namespace scenes
