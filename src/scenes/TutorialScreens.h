// The teaching layer of the session's canvas: the briefing panel (the run's mission and its OK) and the
// tutorial's hint line, OK button, dark overlay, markers pointing at the HUD, the finger on the throttle,
// the phone that shows tilting and the lesson texts. Fills the fields of `tutorial` and the manager's
// briefing panel.
#pragma once
#include "platform/core/GameObject.h"

class GameManager;
class TutorialManager;

namespace scenes {

void BuildBriefing(sk::GameObject* canvas, GameManager& manager);
void BuildTutorialScreens(sk::GameObject* canvas, TutorialManager& tutorial);

}  // namespace scenes
