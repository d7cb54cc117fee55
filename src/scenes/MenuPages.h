// The main menu's plane page (carousel and shop), level page, and its two 3-D backdrops with the menu
// camera; the menu scene puts them beside its own pages.
#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// Each page is built under `canvas`, inactive; the page switcher shows it.
sk::GameObject* BuildPlanePage(sk::GameObject* canvas);
sk::GameObject* BuildLevelPage(sk::GameObject* canvas);

struct MenuBackdrops {
    sk::GameObject* menuEnvironment = nullptr;
    sk::GameObject* upgradeEnvironment = nullptr;  // where the carousel's planes stand
    sk::GameObject* menuCamera = nullptr;          // orbits the menu environment
};
MenuBackdrops BuildMenuBackdrops();

}  // namespace scenes
