#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    UIManager::statics = {};
    LevelComplete::statics = {};
    LevelFail::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
