// The level-fail screen: why the run failed (time up or crashed; the session hides the other message) and
// the coin total, unchanged by a fail.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

class LevelFail : public sk::Component {
public:
    struct Statics {
        bool fromLevelFail = false;  // read by the main menu: open at the plane page
        sk::Ref<LevelFail> instance;
    };
    static Statics statics;
    static inline bool& fromLevelFail = statics.fromLevelFail;
    static inline sk::Ref<LevelFail>& instance = statics.instance;

    sk::Ref<sk::GameObject> timeUp;
    sk::Ref<sk::GameObject> crashed;
    sk::ui::Text* totalCoinsTxt = nullptr;

    void Awake() override;
    void OnEnable() override;
    const sk::MethodTable& Methods() const override;

    void OnRetryClick();
};
inline LevelFail::Statics LevelFail::statics;
