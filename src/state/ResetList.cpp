#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "host/AdPicturesState.h"
#include "host/ClientIdeMessage.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    ClientIdeMessage::statics = {};
    host::AdPicturesState::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
