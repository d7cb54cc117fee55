// The menu's small pop-ups that only open and close: sharing, the welcome gift, the menu ad page and the
// plane page's not-enough-coins notice. None of them opens by itself.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

class SharePage : public sk::Component {
public:
    struct Statics {
        sk::Ref<SharePage> instance;
    };
    static Statics statics;
    static inline sk::Ref<SharePage>& instance = statics.instance;

    sk::Ref<sk::GameObject> PopUp, CloseBtn;
    sk::Ref<sk::ui::Text> Desc;

    void Awake() override;
    void Open();
    void Close();
    // Records that the player shared; nothing is sent anywhere.
    void ShareClick();
};
inline SharePage::Statics SharePage::statics;

class WelcomeGiftPage : public sk::Component {
public:
    struct Statics {
        sk::Ref<WelcomeGiftPage> instance;
    };
    static Statics statics;
    static inline sk::Ref<WelcomeGiftPage>& instance = statics.instance;

    sk::Ref<sk::GameObject> PopUp;
    sk::Ref<sk::ui::Button> ClaimBtn;
    sk::Ref<sk::ui::Text> Desc;

    void Awake() override;
    void Open();
    void Close();
    // Grants nothing: the claim button stays disabled until the scene is built again.
    void claimBtnClick();
};
inline WelcomeGiftPage::Statics WelcomeGiftPage::statics;

class MenuAdPage : public sk::Component {
public:
    struct Statics {
        sk::Ref<MenuAdPage> instance;
    };
    static Statics statics;
    static inline sk::Ref<MenuAdPage>& instance = statics.instance;

    sk::Ref<sk::ui::Image> MenuAdImg;
    sk::Ref<sk::GameObject> CloseBtn;

    void Awake() override;
    // No ad reaches the menu, so opening shows nothing.
    void Open();
    void SetMenuAdTexture();
    void Close();
    void MenuAdClick();
};
inline MenuAdPage::Statics MenuAdPage::statics;

class Notenough : public sk::Component {
public:
    void OK();
};
