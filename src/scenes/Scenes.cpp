#include "scenes/Scenes.h"

#include "notifications/Reminders.h"

namespace scenes {

void RegisterAll(sk::Engine& engine) {
    // The reminder scheduler rides along with the first scene and stays for the run.
    engine.RegisterScene(First, [] {
        BuildStart();
        notifications::AddReminders();
    });
    engine.RegisterScene(TestGround, BuildTestGround);
    engine.RegisterScene(TestGroundAir, BuildTestGroundAir);
    engine.RegisterScene(FinalScene, BuildFinalScene);
}

}  // namespace scenes
