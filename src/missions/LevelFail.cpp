/*
 * Raises the flag the menu reads and refreshes the coin total each time the fail screen is
 * enabled; its one button goes through LeaveForMenu.
 */
#include "missions/LevelFail.h"

#include "missions/LeaveForMenu.h"
#include "platform/gui/Text.h"
#include "state/StaticVariables.h"

const sk::MethodTable& LevelFail::Methods() const {
    static const auto table = sk::MethodTable().Add("OnRetryClick", &LevelFail::OnRetryClick);
    return table;
}

void LevelFail::Awake() {
    instance = this;
    fromLevelFail = false;
}

void LevelFail::OnEnable() {
    fromLevelFail = true;
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(StaticVariables::totalScore);
}

void LevelFail::OnRetryClick() {
    LeaveForMenu();
}
