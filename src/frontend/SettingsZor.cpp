/*
 * Applies sound, language and coin changes for the settings page. Start and the sound button share
 * CheckSound, which acts on soundValue and then flips it, so the field holds the next action and
 * not the present state.
 */
#include "frontend/SettingsZor.h"

#include "frontend/PageHandler.h"
#include "platform/audio/Audio.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "ui/LanguageChoice.h"

void SettingsZor::Start() {
    _instance = this;
    // This counts as a first press: with the default of 1 it sets the volume to 1 and leaves 0, so
    // the player's first press mutes.
    CheckSound();
}

void SettingsZor::OnEnable() {
    UpdateCoinText();
    if (PageHandler::_instance) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::settings;
}

// Values other than 0 and 1 change nothing. The sprite is optional, but the volume and soundValue
// change even without a button.
void SettingsZor::CheckSound() {
    if (soundValue == 1) {
        if (soundBtn) soundBtn->sprite = soundOn;
        sk::AudioListener::SetVolume(1.0f);
        soundValue = 0;
    } else if (soundValue == 0) {
        if (soundBtn) soundBtn->sprite = soundOff;
        sk::AudioListener::SetVolume(0.0f);
        soundValue = 1;
    }
}

void SettingsZor::UpdateCoinText() {
    if (coinsText) coinsText->text = std::to_string(StaticVariables::totalScore);
}

void SettingsZor::SwitchLanguage() {
    // Any current language other than Chinese leads to Chinese.
    const Texts::Language next =
        Texts::Current() == Texts::Language::Chinese ? Texts::Language::English : Texts::Language::Chinese;
    Texts::SetLanguage(next);
    // Stored as a code string, not as the enum's number, so reordering the enum doesn't disturb
    // saved choices.
    sk::PlayerPrefs::SetString(keys::Language, LanguageCode(next));
}

const sk::MethodTable& SettingsZor::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("CheckSound", &SettingsZor::CheckSound)
                                  .Add("UpdateCoinText", &SettingsZor::UpdateCoinText)
                                  .Add("SwitchLanguage", &SettingsZor::SwitchLanguage);
    return table;
}
