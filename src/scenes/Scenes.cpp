#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) {
    engine.RegisterScene(First, BuildStart);
    engine.RegisterScene(TestGround, BuildTestGround);
    engine.RegisterScene(TestGroundAir, BuildTestGroundAir);
    engine.RegisterScene(FinalScene, BuildFinalScene);
    engine.RegisterScene(FlightSelection, BuildFlightSelection);
    engine.RegisterScene(LevelSelction, BuildLevelSelction);
}

}  // namespace scenes
