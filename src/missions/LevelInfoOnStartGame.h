// The briefing panel: the run's one-line mission, shown while the world is frozen at the start of a run.
// Its OK button is GameManager::InfoOk.
#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace sk::ui {
class Text;
}

class LevelInfoOnStartGame : public sk::Component {
public:
    static constexpr int kTexts = 26;

    sk::ui::Text* textField = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // The text key of the mission of a level number ("" for numbers without one).
    static std::string MissionKey(int levelNumber);

private:
    std::array<std::string, kTexts> levelTexts;  // index = level number; entry 0 stays empty
};
