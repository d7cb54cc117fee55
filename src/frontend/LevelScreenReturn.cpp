// Where the menu learns that a level screen came before it: the level-complete and level-fail screens
// raise their own flags when shown, and the menu then opens at the plane page.
#include "frontend/PageHandler.h"
#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"

bool PageHandler::CameFromLevelScreen() {
    return LevelComplete::fromLevelComplete || LevelFail::fromLevelFail;
}
