// The in-flight display of the flying scene: speed dial, height bar, time left, brake, landing-gear and
// pause buttons, drop buttons, the radar, the throttle slider, the mission banner and the pause screen,
// with the click layer and the desktop keys that press its buttons.
#pragma once
#include "platform/core/GameObject.h"

class UIManager;
class RadarDisplay;

namespace scenes {

struct FlyingHud {
    sk::GameObject* canvas = nullptr;
    sk::GameObject* playArea = nullptr;  // the in-flight controls
    sk::GameObject* throttle = nullptr;  // the slider's touch area
    sk::GameObject* banner = nullptr;
    UIManager* ui = nullptr;
    RadarDisplay* radar = nullptr;
};

FlyingHud BuildFlyingHud();

}  // namespace scenes
