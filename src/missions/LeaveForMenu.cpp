/*
 * Gives the loader the name of the scene to open.
 */
#include "missions/LeaveForMenu.h"

#include "frontend/Loading.h"

void LeaveForMenu() {
    Loading::Open("MainMenu");
}
