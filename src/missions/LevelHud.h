// What the level scripts switch on the in-flight screen: the mission banner and the three drop buttons.
// Without a screen (a test ground, a test) these do nothing.
#pragma once
#include <string>

namespace LevelHud {

enum class Button { Drop, FireDrop, RescueDrop };

// The banner with the text of `key` (assets/text), followed by `suffix`.
void PopUp(const std::string& key, bool stay, const std::string& suffix = "");
void Show(Button button, bool shown);

}  // namespace LevelHud
