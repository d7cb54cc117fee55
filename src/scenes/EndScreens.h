// The two end screens of a run on the session's canvas, both inactive until the session shows one:
// level complete (the reward, the stars, the coins; "Next" to the menu, "retry" to fly again) and
// level fail (time up or crashed, the coins; "Menu", "retry").
#pragma once
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

namespace scenes {

struct EndScreens {
    sk::GameObject* complete = nullptr;  // carries LevelComplete
    sk::GameObject* fail = nullptr;      // carries LevelFail
    sk::ui::Text* reward = nullptr;      // the reward in large figures
};

EndScreens BuildEndScreens(sk::GameObject* canvas);

}  // namespace scenes
