// Where the menu learns that a level screen came before it. The level-complete and level-fail screens
// raise their own flags (`LevelComplete.fromLevelComplete`, `LevelFail.fromLevelFail`) when shown; until
// they are built into this tree no run reaches the menu from one.
#include "frontend/PageHandler.h"

bool PageHandler::CameFromLevelScreen() {
    return false;
}
