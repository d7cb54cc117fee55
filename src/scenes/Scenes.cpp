#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) {
    engine.RegisterScene(First, BuildStart);
    engine.RegisterScene(Entry, BuildEntry);
    engine.RegisterScene(Loading, BuildLoading);
    engine.RegisterScene(MainMenu, BuildMainMenu);
    engine.RegisterScene(FinalScene, BuildFinalScene);
    // The stand-alone plane and level scenes come here, before the tuning grounds.
    engine.RegisterScene(TestGround, BuildTestGround);
    engine.RegisterScene(TestGroundAir, BuildTestGroundAir);
}

}  // namespace scenes
