// The privacy-policy screen of its own scene: on its first frame it goes on to the game's first-start
// scene; its buttons ask the host for the policy, quit through the host, or store the consent.
#pragma once
#include "host/LiveComponents.h"
#include "platform/core/GameObject.h"

class JPrivacyPolicy : public sk::Component, public host::Live<JPrivacyPolicy> {
public:
    JPrivacyPolicy() { Join(this); }
    static constexpr const char* SceneName = "JPrivacyPolicy";
    // The scene the game starts its first run with, by build position.
    static constexpr int FirstStartScene = 1;

    sk::GameObject* view = nullptr;  // not read

    void Start() override { openGame(); }
    void openGame();
    void showPPScene();
    void showPP();
    void onExit();
    void onEnter();
};
