// The main menu's plane page (carousel and shop), level page, and its two 3-D backdrops with the menu
// camera; the menu scene puts them beside its own pages.
//
//   MenuBackdrops backdrops = BuildMenuBackdrops();
//   sk::GameObject* planes = BuildPlanePage(canvas, backdrops);   // FlightSelection on it
//   sk::GameObject* levels = BuildLevelPage(canvas);              // LevelSelctions on it
//   planes->GetComponent<FlightSelection>()->pageSwitch = {...};  // what the page switcher offers
#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

struct MenuBackdrops {
    sk::GameObject* menuEnvironment = nullptr;
    sk::GameObject* upgradeEnvironment = nullptr;  // where the carousel's planes stand
    sk::GameObject* menuCamera = nullptr;          // orbits the menu environment
    sk::GameObject* flightsParent = nullptr;       // the carousel's plane models, one child each
    sk::GameObject* cameraParent = nullptr;        // the upgrade environment's camera rig
};
// Both environments with their cameras; the upgrade environment starts inactive.
MenuBackdrops BuildMenuBackdrops();

// Each page is built under `canvas`, inactive; the page switcher shows it. The plane page's carousel shows
// the models of `backdrops`. `selectName` names the select button: "Play" where the click name of that
// button carries the choice on to the level scene, else "SelectButton".
sk::GameObject* BuildPlanePage(sk::GameObject* canvas, const MenuBackdrops& backdrops,
                               const char* selectName = "SelectButton");
sk::GameObject* BuildLevelPage(sk::GameObject* canvas);

}  // namespace scenes
