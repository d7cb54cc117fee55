// The flying scene: the run's world and level, the in-flight display with the throttle slider, the radar
// and the mission banner, and the session's screens: briefing, tutorial, level complete and level fail.
#include "scenes/FinalScene.h"

#include <algorithm>
#include <utility>

#include "missions/LevelFile.h"
#include "platform/core/Log.h"
#include "scenes/FlyingHud.h"
#include "scenes/HostObjects.h"
#include "scenes/Scenes.h"
#include "scenes/SessionBuilder.h"
#include "state/StaticVariables.h"

namespace scenes {

std::function<FinalSceneData(sk::PreparationProgress&)> PrepareFinalScene() {
    const std::vector<LevelData>& levels = LevelFile::All();
    const int index = std::max(StaticVariables::selectedLevel, 1) - 1;
    std::optional<std::string> worldName;
    if (index < static_cast<int>(levels.size())) worldName = levels[index].world;
    // Copied here: the run's world lives in the engine, which the work must not reach.
    WorldLayout current = CurrentWorld();
    return [worldName, current](sk::PreparationProgress& progress) {
        FinalSceneData data;
        if (worldName) {
            // Every level's world was read once at start-up, so this fails only on a file changed since.
            auto world = LoadWorld(*worldName);
            if (world)
                data.world = std::move(*world);
            else
                data.worldError = world.Error();
        }
        data.flying = PrepareFlyingWorld(data.world ? *data.world : current, &progress);
        return data;
    };
}

void BuildFinalScene(FinalSceneData& data) {
    if (!data.worldError.empty()) sk::log::Error("{}", data.worldError);
    if (data.world) UseWorld(std::move(*data.world));
    const FlyingWorld flying = BuildFlyingWorld(std::move(data.flying), 0.0f, false);
    const FlyingHud hud = BuildFlyingHud();
    const SessionScreens session = BuildSession(flying);
    AttachSessionScreens(*hud.ui, session);
    AddHostObjects();
}

}  // namespace scenes
