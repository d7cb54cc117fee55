// The mission part of a level object: the level script of its kind with its targets, and the pick-ups
// the radar shows from the start.
#pragma once
#include "missions/LevelFile.h"
#include "scenes/LevelPieces.h"

namespace scenes {

void BuildMission(const LevelData& level, const LevelGround& ground, sk::GameObject& levelObject);

}  // namespace scenes
