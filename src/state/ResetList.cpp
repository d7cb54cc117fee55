#include "state/ResetList.h"

#include "flight/FlightsWingsController.h"
#include "frontend/ExitPopUp.h"
#include "frontend/Loading.h"
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/RatePage.h"
#include "frontend/SettingsZor.h"
#include "frontend/SimplePopUps.h"
#include "frontend/SoundsManager.h"
#include "frontend/Store.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"

namespace state {

void ResetGameStatics() {
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    Loading::statics = {};
    PageHandler::statics = {};
    Menu::statics = {};
    MenuManager::statics = {};
    RatePage::statics = {};
    SharePage::statics = {};
    WelcomeGiftPage::statics = {};
    MenuAdPage::statics = {};
    ExitPopUp::statics = {};
    SettingsZor::statics = {};
    Store::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
