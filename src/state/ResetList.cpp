#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "hud/RadarDisplay.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"
#include "ui/ClickEventManager.h"
#include "ui/ClickTargets.h"
#include "ui/GUIClickEvent.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    RadarDisplay::statics = {};
    UIManager::statics = {};
    GUIClickEvent::statics = {};
    ClickEventManager::statics = {};
    ClickTargets::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
