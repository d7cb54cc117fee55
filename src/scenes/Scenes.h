// Every named scene of the game, registered in build order.
#pragma once
#include "platform/core/Engine.h"

namespace scenes {

// The first scene of the build (position 0).
inline constexpr const char* First = "Start";
inline constexpr const char* TestGround = "TestGround";
inline constexpr const char* TestGroundAir = "TestGroundAir";
inline constexpr const char* FinalScene = "FinalScene";  // the flying scene

void RegisterAll(sk::Engine& engine);

// Builders, one per scene.
void BuildStart();
void BuildTestGround();
void BuildTestGroundAir();
void BuildFinalScene();
void BuildPrivacyPolicy();

}  // namespace scenes
