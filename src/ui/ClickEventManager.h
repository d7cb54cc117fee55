// What a click name does: the click layer (GUIClickEvent) hands every completed click's name here.
// Level buttons are named "Level" and two characters holding the level number ("Level07", "Level 7").
#pragma once
#include <string>

#include "platform/core/Component.h"

class SoundTextureChanger;

class ClickEventManager : public sk::Component {
public:
    struct Statics {
        sk::Ref<SoundTextureChanger> _sounds;
    };
    static Statics statics;
    static inline sk::Ref<SoundTextureChanger>& _sounds = statics._sounds;

    static void CheckGUIClick(const std::string& clickedGUI);
    // The supply drop, for a button bound in the scene.
    static void Drop();

    void Start() override;
};
inline ClickEventManager::Statics ClickEventManager::statics;
