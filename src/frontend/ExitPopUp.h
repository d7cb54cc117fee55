// The exit pop-up, raised and dismissed by the back key (Escape) on the menu page: yes quits the game,
// no (or the back key again) keeps playing.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ExitPopUp : public sk::Component {
public:
    struct Statics {
        sk::Ref<ExitPopUp> instance;
    };
    static Statics statics;
    static inline sk::Ref<ExitPopUp>& instance = statics.instance;

    sk::Ref<sk::GameObject> ExitInNoNet;  // the whole pop-up
    sk::Ref<sk::GameObject> PopUp;        // its panel
    sk::Ref<sk::GameObject> YesBtn, NoBtn;
    bool isNativeExtiOpened = false;

    void Awake() override;
    void Update() override;
    void YesClick();
    void NoClick();

private:
    void Raise();
};
inline ExitPopUp::Statics ExitPopUp::statics;
