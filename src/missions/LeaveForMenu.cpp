#include "missions/LeaveForMenu.h"

#include "platform/core/SceneManager.h"

void LeaveForMenu() {
    sk::SceneManager::LoadScene("Loading");
}
