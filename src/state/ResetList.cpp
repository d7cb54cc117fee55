#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "hud/RadarDisplay.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    RadarDisplay::statics = {};
    UIManager::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
