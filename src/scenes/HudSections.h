// The parts of the in-flight display, each built into the canvas (or its play area, the in-flight
// controls that hide when the run pauses or ends) and wired into the display's UIManager.
#pragma once
#include "platform/core/GameObject.h"

class UIManager;
class RadarDisplay;

namespace scenes {

void BuildHudGauges(sk::GameObject* canvas, sk::GameObject* playArea, UIManager& ui);
// Brake, landing gear, pause and the three drop buttons (hidden until a level shows one).
void BuildHudControls(sk::GameObject* playArea, UIManager& ui);
// The pause screen, hidden when the display starts.
void BuildPauseScreen(sk::GameObject* canvas, UIManager& ui);
RadarDisplay* BuildRadar(sk::GameObject* playArea);

}  // namespace scenes
