// Every named scene of the game, registered in build order.
#pragma once
#include "platform/core/Engine.h"

namespace scenes {

// The first scene of the build (position 0).
inline constexpr const char* First = "Start";

void RegisterAll(sk::Engine& engine);

// Builders, one per scene.
void BuildStart();

}  // namespace scenes
