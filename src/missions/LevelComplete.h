// The level-complete screen: pays the run's reward into the coin total, unlocks one more level, shows the
// numbers, and freezes the world behind it 3 s later.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

class LevelComplete : public sk::Component {
public:
    struct Statics {
        bool fromLevelComplete = false;  // read by the main menu: open at the plane page
        sk::Ref<LevelComplete> instance;
    };
    static Statics statics;
    static inline bool& fromLevelComplete = statics.fromLevelComplete;
    static inline sk::Ref<LevelComplete>& instance = statics.instance;

    sk::Ref<sk::GameObject> particleCamera;
    sk::ui::Text* startsCollectedTxt = nullptr;
    sk::ui::Text* levelScoreTxt = nullptr;
    sk::ui::Text* totalScoreTxt = nullptr;
    sk::ui::Text* overallCoins = nullptr;

    // levelScore + starsScore + levelScore / 2, rounded down.
    static int Reward(int levelScore, int starsScore);

    void Awake() override;
    void OnEnable() override;
    const sk::MethodTable& Methods() const override;

    void CallAllAnimatins();
    void SetLevelUnlock();
    void After1();
    void OnNextClick();
    void OnRetryClick();
};
inline LevelComplete::Statics LevelComplete::statics;
