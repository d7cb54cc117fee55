#include "missions/LevelInfoOnStartGame.h"

#include "platform/gui/Text.h"
#include "state/StaticVariables.h"
#include "ui/Texts.h"

std::string LevelInfoOnStartGame::MissionKey(int levelNumber) {
    if (levelNumber <= 0 || levelNumber >= kTexts) return "";
    // Rings, landing, drop and stars repeat every five levels; the fifth is the boat rescue at 5, a search
    // for a target at 10, 15 and 20, and the search at a crashed plane at 25.
    if (levelNumber == 25) return "brief.crashSearch";
    if (levelNumber >= 10 && levelNumber % 5 == 0) return "brief.search";
    switch (levelNumber % 5) {
        case 1:
            return "brief.rings";
        case 2:
            return "brief.landing";
        case 3:
            return "brief.drop";
        case 4:
            return "brief.stars";
        default:
            return "brief.rescue";
    }
}

void LevelInfoOnStartGame::OnEnable() {
    for (int n = 1; n < kTexts; ++n) levelTexts[n] = Texts::Get(MissionKey(n));
    const int level = StaticVariables::selectedLevel;
    if (textField) textField->text = level >= 0 && level < kTexts ? levelTexts[level] : "";
}

void LevelInfoOnStartGame::OnDisable() {
    if (textField) textField->text.clear();
}
