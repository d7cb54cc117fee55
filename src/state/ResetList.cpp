/*
 * Puts the game's static state back to its starting values and hands that routine to the engine as
 * a hook. Each line assigns a freshly built struct over one class's statics, so the defaults stay
 * in the owning class and are not repeated here. An engine created before InstallResetList runs
 * does not get the reset.
 */
#include "state/ResetList.h"

#include "flight/CameraTouchMovementControl.h"
#include "flight/FlightsWingsController.h"
#include "frontend/ExitPopUp.h"
#include "frontend/FlightSelection.h"
#include "frontend/LevelSelctions.h"
#include "frontend/Loading.h"
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/RatePage.h"
#include "frontend/SettingsZor.h"
#include "frontend/SimplePopUps.h"
#include "frontend/SoundsManager.h"
#include "frontend/Store.h"
#include "host/AdPicturesState.h"
#include "host/ClientIdeMessage.h"
#include "host/JPP.h"
#include "hud/RadarDisplay.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"
#include "notifications/NotificationController.h"
#include "platform/core/Engine.h"
#include "state/StaticVariables.h"
#include "ui/ClickEventManager.h"
#include "ui/ClickTargets.h"
#include "ui/GUIClickEvent.h"

namespace state {

void ResetGameStatics() {
    // Assigned in place, so the references in StaticVariables that are bound to fields of `values`
    // stay valid and read the blank values at once.
    StaticVariables::values = {};
    GameManager::statics = {};
    SoundsManager::statics = {};
    FlightsWingsController::statics = {};
    RadarDisplay::statics = {};
    UIManager::statics = {};
    GUIClickEvent::statics = {};
    ClickEventManager::statics = {};
    // The one entry that does not go back to blank: with empty slots a click such as "Board1"
    // would end in the "its screen is not open" warning even while that screen is open.
    ClickTargets::statics = ClickTargets::Connected();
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
    FlightSelection::statics = {};
    LevelSelctions::statics = {};
    CameraTouchMovementControl::statics = {};
    NotificationController::statics = {};
    LevelComplete::statics = {};
    LevelFail::statics = {};
    ClientIdeMessage::statics = {};
    JPP::statics = {};
    host::AdPicturesState::statics = {};
}

void InstallResetList() {
    sk::Engine::SetResetHook(&ResetGameStatics);
}

}  // namespace state
