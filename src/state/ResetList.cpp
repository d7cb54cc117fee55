#include "state/ResetList.h"

#include "flight/CameraTouchMovementControl.h"
#include "flight/FlightsWingsController.h"
#include "frontend/FlightSelection.h"
#include "frontend/LevelSelctions.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    FlightSelection::statics = {};
    LevelSelctions::statics = {};
    CameraTouchMovementControl::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
