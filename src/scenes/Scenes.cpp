#include "scenes/Scenes.h"

#include "host/JPrivacyPolicy.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) {
    engine.RegisterScene(First, BuildStart);
    engine.RegisterScene(TestGround, BuildTestGround);
    engine.RegisterScene(TestGroundAir, BuildTestGroundAir);
    engine.RegisterScene(FinalScene, BuildFinalScene);
    engine.RegisterScene(JPrivacyPolicy::SceneName, BuildPrivacyPolicy);
}

}  // namespace scenes
