// The desktop keys of the flying scene, each pressing the on-screen button a player would click, through
// the same path as the click: Escape pauses and resumes, Enter presses the visible OK or Next button, R
// retries on an end screen, Space presses whichever drop button shows, G and B switch the landing gear and
// the brake. A button is pressed through its click listeners when it has them, else by its click name.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sk {
class GameObject;
}

class HudKeys : public sk::Component {
public:
    // The OK and Next buttons of the briefing, the tutorial and the complete screen, first found first.
    std::vector<std::string> okButtons{"TutoOk", "InfoOk", "Next"};
    std::string pauseButton = "pause";
    std::string resumeButton = "resume";

    void Update() override;

    // Presses `button` as a click would; false when it is missing or hidden.
    static bool Press(sk::GameObject* button);
};
