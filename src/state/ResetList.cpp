#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "notifications/NotificationController.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    NotificationController::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
