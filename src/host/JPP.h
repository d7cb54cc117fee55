// The privacy-consent screen, then the health advice: consent given once (now or on an earlier start) is
// told to the host, the advice shows with the channel's age rating and licence lines, and after a moment
// the game's first-start scene loads.
//
// The screen runs once per run, wherever it sits: the scene it hands back to (build position 1) is also
// the one that shows it, so that scene asks `OpenedGame()` and goes on instead of showing it again.
#pragma once
#include <memory>
#include <vector>

#include "host/HostMessages.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
struct Sprite;
}

class JPP : public sk::Component {
public:
    static constexpr float JumpDelay = 1.5f;

    struct Statics {
        bool openedGame = false;  // consent was told to the host in this run
    };
    static Statics statics;
    static bool OpenedGame() { return statics.openedGame; }

    sk::GameObject* ppView = nullptr;
    sk::GameObject* hdView = nullptr;
    sk::GameObject* AGE = nullptr;         // with a UI image: the age-rating badge
    sk::GameObject* SCI_author = nullptr;  // with a UI text
    sk::GameObject* SCI_number = nullptr;  // with a UI text
    std::vector<std::shared_ptr<sk::ui::Sprite>> AGEImgArr;

    void Start() override;
    const sk::MethodTable& Methods() const override;

    void showPP();
    void onExit();
    void onEnter();
    void openGame();
    void showHealthAdvice();
    void JumpGameScene();

private:
    void OnChannel(const ChannelObj& channel);
};
inline JPP::Statics JPP::statics;
