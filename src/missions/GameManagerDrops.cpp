// The drop buttons of the supply and rescue levels, which hand the press to the level script of the run.
#include "missions/GameManager.h"
#include "missions/Level3.h"
#include "missions/Level5.h"

void GameManager::Drop() {
    if (_level3) _level3->ReachedTrigger();
}

void GameManager::FireDrop() {
    if (_level5) _level5->FireDropClicked();
}

void GameManager::RescueDrop() {
    if (_level5) _level5->RescueDropClicked();
}
