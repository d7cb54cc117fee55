/*
 * Ties each scene name to the function that builds it; the order of the calls sets the build
 * positions, so First must stay at 0 and Entry at 1.
 */
#include "scenes/Scenes.h"

#include "host/JPrivacyPolicy.h"
#include "scenes/FinalScene.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) {
    engine.RegisterScene(First, BuildStart);
    engine.RegisterScene(Entry, BuildEntry);
    engine.RegisterScene(Loading, BuildLoading);
    engine.RegisterScene(MainMenu, BuildMainMenu);
    // Takes two functions, joined by FinalSceneData: one to prepare and one to build.
    engine.RegisterScene<FinalSceneData>(FinalScene, PrepareFinalScene, BuildFinalScene);
    engine.RegisterScene(FlightSelection, BuildFlightSelection);
    engine.RegisterScene(LevelSelction, BuildLevelSelction);
    engine.RegisterScene(JPrivacyPolicy::SceneName, BuildPrivacyPolicy);
    engine.RegisterScene(TestGround, BuildTestGround);
    engine.RegisterScene(TestGroundAir, BuildTestGroundAir);
}

}  // namespace scenes
