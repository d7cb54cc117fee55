// Keeps a label's text in the player's language: the text for `key` from the tables, written again
// whenever the language changes (the settings page switches it while the menu is on screen).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "ui/Texts.h"

class LocalText : public sk::Component {
public:
    std::string key;

    void Awake() override;
    void Update() override;

private:
    void Apply();
    Texts::Language shown_ = Texts::Language::Chinese;
};
