// The settings page: its own sound switch on the master volume, the language choice and the coins.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"

class SettingsZor : public sk::Component {
public:
    struct Statics {
        sk::Ref<SettingsZor> _instance;
    };
    static Statics statics;
    static inline sk::Ref<SettingsZor>& _instance = statics._instance;

    sk::Ref<sk::ui::Text> coinsText;
    int soundValue = 1;  // what the next press does: 1 switches sound on, 0 off
    sk::Ref<sk::ui::Image> soundBtn;
    std::shared_ptr<sk::ui::Sprite> soundOn, soundOff;

    void Start() override;
    void OnEnable() override;
    void CheckSound();
    void UpdateCoinText();
    // The language switch: Chinese and English in turn, kept in the store for the next start.
    void SwitchLanguage();

    const sk::MethodTable& Methods() const override;
};
inline SettingsZor::Statics SettingsZor::statics;
