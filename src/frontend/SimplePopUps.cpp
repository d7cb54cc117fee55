/*
 * Gives each pop-up page the same life: Awake registers the instance and hides the object, Open
 * drops it in and Close hides it again. The ad page's Open is empty, and Notenough only has the
 * closing half.
 */
#include "frontend/SimplePopUps.h"

#include "frontend/PopUpDropIn.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

void SharePage::Awake() {
    instance = this;
    GetGameObject()->SetActive(false);
}
void SharePage::Open() {
    // The page passes its own object, so DropIn reactivates what Awake or Close switched off.
    popups::DropIn(GetGameObject(), PopUp.Get());
}
void SharePage::Close() {
    GetGameObject()->SetActive(false);
}
void SharePage::ShareClick() {
    sk::PlayerPrefs::SetString(keys::IsFBShared, "true");
    Close();
}

void WelcomeGiftPage::Awake() {
    instance = this;
    GetGameObject()->SetActive(false);
}
void WelcomeGiftPage::Open() {
    popups::DropIn(GetGameObject(), PopUp.Get());
}
void WelcomeGiftPage::Close() {
    GetGameObject()->SetActive(false);
}
void WelcomeGiftPage::claimBtnClick() {
    // Close doesn't undo this, so reopening the page shows the button still disabled.
    if (ClaimBtn) ClaimBtn->interactable = false;
    Close();
}

void MenuAdPage::Awake() {
    instance = this;
    GetGameObject()->SetActive(false);
}
void MenuAdPage::Open() {}
void MenuAdPage::SetMenuAdTexture() {}
void MenuAdPage::Close() {
    GetGameObject()->SetActive(false);
}
void MenuAdPage::MenuAdClick() {
    Close();
}

void Notenough::OK() {
    GetGameObject()->SetActive(false);
}
