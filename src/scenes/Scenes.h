// Every named scene of the game, registered in build order: the first-run gate, the entry scene, the
// loading screen, the menu, the flying scene and the stand-alone selection scenes, then the tuning
// grounds.
#pragma once
#include "platform/core/Engine.h"

namespace scenes {

// The first scene of the build (position 0): the first-run gate.
inline constexpr const char* First = "Start";
// Position 1: where the gate and the consent screen hand over; it goes on through the loading screen.
inline constexpr const char* Entry = "Entry";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* FinalScene = "FinalScene";  // the flying scene
inline constexpr const char* FlightSelection = "FlightSelection";
inline constexpr const char* LevelSelction = "LevelSelction";
inline constexpr const char* TestGround = "TestGround";
inline constexpr const char* TestGroundAir = "TestGroundAir";

void RegisterAll(sk::Engine& engine);

// Builders, one per scene.
void BuildStart();
void BuildEntry();
void BuildLoading();
void BuildMainMenu();
void BuildTestGround();
void BuildTestGroundAir();
void BuildFlightSelection();
void BuildLevelSelction();
void BuildPrivacyPolicy();

}  // namespace scenes
