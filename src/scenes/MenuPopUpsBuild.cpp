// The menu's pop-ups on a canvas above its pages: rating, sharing, the welcome gift, the menu ad page
// and the exit pop-up of the back key.
#include "art/MenuArt.h"
#include "frontend/ExitPopUp.h"
#include "frontend/RatePage.h"
#include "frontend/SimplePopUps.h"
#include "scenes/HudArt.h"
#include "scenes/MenuScreens.h"
#include "scenes/UiBuild.h"

namespace scenes {
namespace {

// Anchors a piece at the middle of its parent, so the positions given with it are offsets from
// that centre, with y counting upwards.
const glm::vec2 kCentre(0.5f, 0.5f);
const glm::vec4 kBlue(0.12f, 0.35f, 0.7f, 0.95f);
const glm::vec4 kGreen(0.15f, 0.6f, 0.25f, 1.0f);

// A dimmed screen with a framed panel in its middle and a description.
sk::GameObject* PopUpFrame(sk::GameObject* parent, const std::string& name, const std::string& textKey,
                           sk::GameObject*& panel, sk::ui::Text*& desc) {
    // The pieces take their names from `name`: "RatePage" yields "RatePagePopUp" and
    // "RatePageDesc". Panel and text go back through the two reference parameters, because callers
    // still have to hang their buttons on the panel.
    sk::GameObject* screen = ui::Fill(name, parent);
    // Takes pointer hits over the whole screen, so a press beside the panel does not reach the
    // pages underneath.
    ui::AddImage(screen, nullptr, {0.0f, 0.0f, 0.0f, 0.5f})->raycastTarget = true;
    panel = ui::Rect(name + "PopUp", screen, kCentre, {0.0f, 0.0f}, {680.0f, 440.0f});
    // The picture is drawn at a quarter of the panel's size, 170 x 110 for 680 x 440, and
    // stretched. Keep the ratio when resizing the panel, or the frame is distorted.
    ui::AddImage(panel, art::Panel(170, 110, 20, {0.97f, 0.98f, 1.0f, 0.97f}, {0.95f, 0.8f, 0.3f, 1.0f}))
        ->raycastTarget = true;
    desc = ui::AddLabel(ui::Rect(name + "Desc", panel, kCentre, {0.0f, 110.0f}, {600.0f, 150.0f}), textKey,
                        34, {0.12f, 0.18f, 0.3f, 1.0f});
    return screen;
}

void BuildRate(sk::GameObject* canvas) {
    sk::GameObject* panel = nullptr;
    sk::ui::Text* desc = nullptr;
    sk::GameObject* screen = PopUpFrame(canvas, "RatePage", "popup.rate.text", panel, desc);
    auto* rate = screen->AddComponent<RatePage>();
    rate->PopUp = panel;
    rate->Desc = desc;
    // One empty and one full picture serve all five stars. The leading `::` picks the global art
    // namespace, since a plain `art::` inside scenes can resolve to a nested one.
    const auto empty = ::art::Star(64, false), full = ::art::Star(64, true);
    // Stars count from 1 and stand 120 apart around the panel's centre: star 1 at x = -240, star 3
    // at 0, star 5 at 240. At 100 wide, they leave gaps of 20.
    for (int star = 1; star <= 5; ++star) {
        sk::GameObject* button = ui::Rect("Star" + std::to_string(star), panel, kCentre,
                                          {-240.0f + 120.0f * (star - 1), 0.0f}, {100.0f, 100.0f});
        ui::AddImage(button, empty);
        sk::GameObject* fill = ui::Fill("FillStar" + std::to_string(star), button);
        // The full star lies over the empty one and ignores hits, so the press goes to the button
        // that carries both.
        ui::AddImage(fill, full)->raycastTarget = false;
        // Pushed in star order, so star n is found at FillStars[n - 1].
        rate->FillStars.push_back(fill);
        // The listener holds a Ref and tests it before the call, so a press does nothing once the
        // Ref is empty. `star` is captured by value, which gives each button its own number.
        sk::Ref<RatePage> ref = rate;
        button->AddComponent<sk::ui::Button>()->onClick.AddListener([ref, star] {
            if (ref) ref->StarClick(star);
        });
    }
    // Has the same place and size as the "ThankYou" button below, so the two cover each other
    // exactly when both are active. RatePage receives both objects, as RateBtn and ThankYouBtn.
    sk::ui::Button* rateNow = ui::TextButton("RateNow", panel, kCentre, {-140.0f, -140.0f}, {240.0f, 80.0f},
                                             "popup.rate.confirm", kGreen);
    ui::Bind(rateNow, rate, &RatePage::RateClick);
    rate->RateBtn = rateNow->GetGameObject();
    sk::ui::Button* thanks = ui::TextButton("ThankYou", panel, kCentre, {-140.0f, -140.0f}, {240.0f, 80.0f},
                                            "popup.rate.thanks", kGreen);
    ui::Bind(thanks, rate, &RatePage::ThankYouClick);
    rate->ThankYouBtn = thanks->GetGameObject();
    ui::Bind(
        ui::TextButton("RateClose", panel, kCentre, {140.0f, -140.0f}, {240.0f, 80.0f}, "popup.close", kBlue),
        rate, &RatePage::Close);
}

void BuildShare(sk::GameObject* canvas) {
    sk::GameObject* panel = nullptr;
    sk::ui::Text* desc = nullptr;
    sk::GameObject* screen = PopUpFrame(canvas, "SharePage", "popup.share.text", panel, desc);
    auto* share = screen->AddComponent<SharePage>();
    share->PopUp = panel;
    share->Desc = desc;
    // "ShareNow" is a click name as well: the dispatcher records the share in the shared state.
    ui::Bind(ui::TextButton("ShareNow", panel, kCentre, {-140.0f, -120.0f}, {240.0f, 80.0f},
                            "popup.share.confirm", kGreen),
             share, &SharePage::ShareClick);
    sk::ui::Button* close = ui::TextButton("ShareClose", panel, kCentre, {140.0f, -120.0f}, {240.0f, 80.0f},
                                           "popup.close", kBlue);
    ui::Bind(close, share, &SharePage::Close);
    share->CloseBtn = close->GetGameObject();
}

void BuildWelcomeGift(sk::GameObject* canvas) {
    sk::GameObject* panel = nullptr;
    sk::ui::Text* desc = nullptr;
    sk::GameObject* screen = PopUpFrame(canvas, "WelcomeGiftPage", "popup.gift.text", panel, desc);
    auto* gift = screen->AddComponent<WelcomeGiftPage>();
    gift->PopUp = panel;
    gift->Desc = desc;
    sk::ui::Button* claim = ui::TextButton("ClaimGift", panel, kCentre, {-140.0f, -120.0f}, {240.0f, 80.0f},
                                           "popup.gift.claim", kGreen);
    ui::Bind(claim, gift, &WelcomeGiftPage::claimBtnClick);
    // WelcomeGiftPage keeps the Button component itself, where the rating and share pages are
    // given the button's GameObject.
    gift->ClaimBtn = claim;
    ui::Bind(
        ui::TextButton("GiftClose", panel, kCentre, {140.0f, -120.0f}, {240.0f, 80.0f}, "popup.close", kBlue),
        gift, &WelcomeGiftPage::Close);
}

// Does without PopUpFrame: there is no dimmed backdrop and no description, and the screen object
// has no image of its own to take hits around the picture.
void BuildMenuAd(sk::GameObject* canvas) {
    sk::GameObject* screen = ui::Fill("MenuAdPage", canvas);
    auto* ad = screen->AddComponent<MenuAdPage>();
    sk::GameObject* picture = ui::Rect("MenuAdImg", screen, kCentre, {0.0f, 0.0f}, {800.0f, 500.0f});
    // Starts without a sprite, as a dark grey area. The component keeps the image, and the whole
    // picture is the button for MenuAdClick.
    ad->MenuAdImg = ui::AddImage(picture, nullptr, {0.1f, 0.1f, 0.1f, 1.0f});
    ui::Bind(picture->AddComponent<sk::ui::Button>(), ad, &MenuAdPage::MenuAdClick);
    // Sits on the picture's top right corner: its right edge is at 360 + 40 = 400, level with the
    // picture's, and its top at 260, 10 above it.
    sk::ui::Button* close =
        ui::TextButton("MenuAdClose", screen, kCentre, {360.0f, 220.0f}, {80.0f, 80.0f}, "popup.x", kBlue);
    ui::Bind(close, ad, &MenuAdPage::Close);
    ad->CloseBtn = close->GetGameObject();
}

void BuildExit(sk::GameObject* canvas) {
    // ExitPopUp sits on this outer holder and the visible frame is a child, so the frame can be
    // switched off as ExitInNoNet while the component's own object stays active.
    sk::GameObject* holder = ui::Fill("ExitPopUp", canvas);
    sk::GameObject* panel = nullptr;
    sk::ui::Text* desc = nullptr;
    sk::GameObject* screen = PopUpFrame(holder, "ExitInNoNet", "popup.exit.text", panel, desc);
    auto* exit = holder->AddComponent<ExitPopUp>();
    exit->ExitInNoNet = screen;
    exit->PopUp = panel;
    // "ExitYes" is a click name as well; both ways quit.
    sk::ui::Button* yes = ui::TextButton("ExitYes", panel, kCentre, {-140.0f, -120.0f}, {240.0f, 80.0f},
                                         "popup.exit.yes", {0.75f, 0.2f, 0.15f, 1.0f});
    ui::Bind(yes, exit, &ExitPopUp::YesClick);
    sk::ui::Button* no =
        ui::TextButton("ExitNo", panel, kCentre, {140.0f, -120.0f}, {240.0f, 80.0f}, "popup.exit.no", kGreen);
    ui::Bind(no, exit, &ExitPopUp::NoClick);
    exit->YesBtn = yes->GetGameObject();
    exit->NoBtn = no->GetGameObject();
}

}  // namespace

void BuildMenuPopUps() {
    // One canvas carries every pop-up, and each builder adds a single top-level object to it. No
    // active state is set here or in the builders.
    sk::GameObject* canvas = ui::Canvas("PopUpCanvas", 2);
    BuildRate(canvas);
    BuildShare(canvas);
    BuildWelcomeGift(canvas);
    BuildMenuAd(canvas);
    BuildExit(canvas);
}

}  // namespace scenes
