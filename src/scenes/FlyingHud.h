// The in-flight display of the flying scene: the throttle slider on the right, and the mission banner.
#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

struct FlyingHud {
    sk::GameObject* canvas = nullptr;
    sk::GameObject* throttle = nullptr;  // the slider's touch area
    sk::GameObject* banner = nullptr;
};

FlyingHud BuildFlyingHud();

}  // namespace scenes
