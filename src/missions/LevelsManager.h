// The flying scene's table of levels: one level object per level number (index = number - 1), each
// holding the scenery, targets and level script of that level, and the time limit of each level.
#pragma once
#include <vector>

#include "platform/core/Component.h"

class LevelsManager : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> allLevls;
    std::vector<int> levelCompletingTimes;
};
