/*
 * Builds the table of click handlers that lead from the UI to the level, plane and settings
 * screens and the tutorial. Each handler looks up its target when the click arrives, so the table
 * can be built before a screen opens and stays usable after it closes. A click without a target
 * logs a warning and does nothing else.
 */
#include "frontend/FlightSelection.h"
#include "frontend/LevelSelctions.h"
#include "frontend/MenuManager.h"
#include "missions/GameManager.h"
#include "missions/TutorialManager.h"
#include "platform/core/Log.h"
#include "ui/ClickTargets.h"

namespace {

// The instance's method, or one line saying the screen is not open.
template <class T, class... A>
auto Through(sk::Ref<T>& instance, void (T::*method)(A...), const char* screen) {
    // The instance is captured by reference so that each call sees its current value; it must
    // therefore outlive the handler, as the static instances passed below do.
    return [&instance, method, screen](A... args) {
        if (T* target = instance.Get())
            (target->*method)(args...);
        else
            sk::log::Warn("click for the {}: it is not open", screen);
    };
}

}  // namespace

ClickTargets::Statics ClickTargets::Connected() {
    Statics t;
    t.onLevelSelect = Through(LevelSelctions::_instance, &LevelSelctions::OnLevelSelect, "level page");
    t.setLevelValues = Through(LevelSelctions::_instance, &LevelSelctions::SetLevelValues, "level page");
    t.setFlight = Through(FlightSelection::_instance, &FlightSelection::SetFlight, "plane page");
    t.onSettingsClick = Through(MenuManager::_instance, &MenuManager::OnSettingsClick, "settings overlay");
    t.backButtonClick = Through(MenuManager::_instance, &MenuManager::BackButtonClick, "settings overlay");
    t.nextTuto = [] {
        // The session can exist without a tutorial, so both are tested.
        if (GameManager* session = GameManager::_manager.Get(); session && session->_tutoManager)
            session->_tutoManager->NextTuto();
        else
            sk::log::Warn("click for the tutorial: it is not running");
    };
    return t;
}
