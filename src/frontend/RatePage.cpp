/*
 * Keeps a hidden pop-up that Open resets and StarClick steers to one of two buttons, both ending
 * in Confirm.
 */
#include "frontend/RatePage.h"

#include "frontend/PopUpDropIn.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

namespace {
void Show(const sk::Ref<sk::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void RatePage::Awake() {
    // Stored before the object is switched off, so callers can still reach the hidden page.
    instance = this;
    GetGameObject()->SetActive(false);
}

void RatePage::Open() {
    GetGameObject()->SetActive(true);
    for (const auto& star : FillStars) Show(star, false);
    Show(RateBtn, false);
    Show(ThankYouBtn, false);
    popups::DropIn(GetGameObject(), PopUp.Get());
}

// Hiding both buttons first lets a new tap change the offer: 5 shows RateBtn, a following 2 swaps
// it for ThankYouBtn. A count beyond the list fills only the stars that exist.
void RatePage::StarClick(int StarCount) {
    Show(RateBtn, false);
    Show(ThankYouBtn, false);
    // Stars above the tapped one keep their state; only Open clears them.
    for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i) Show(FillStars[i], true);
    Show(StarCount >= 4 ? RateBtn : ThankYouBtn, true);
}

void RatePage::RateClick() {
    Confirm();
}

void RatePage::ThankYouClick() {
    Confirm();
}

void RatePage::Confirm() {
    // Saved before the subscribers run, so they already find the flag set.
    sk::PlayerPrefs::SetString(keys::IsRated, "true");
    for (const auto& subscriber : RateSuccessCallBack)
        if (subscriber) subscriber();
    Close();
}

void RatePage::Close() {
    GetGameObject()->SetActive(false);
}
