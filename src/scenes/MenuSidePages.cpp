// The menu's settings page, store page and free-coins video panel.
#include "art/MenuArt.h"
#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/SettingsZor.h"
#include "frontend/Store.h"
#include "scenes/HudArt.h"
#include "scenes/MenuScreens.h"
#include "scenes/UiBuild.h"

namespace scenes {
namespace {

const glm::vec2 kCentre(0.5f, 0.5f);
const glm::vec4 kBlue(0.12f, 0.35f, 0.7f, 0.95f);
const glm::vec4 kCoinColour(1.0f, 0.85f, 0.3f, 1.0f);

// A full-screen page: a dim backdrop, a framed panel and a title.
sk::GameObject* Page(sk::GameObject* canvas, const std::string& name, const std::string& titleKey,
                     sk::GameObject*& panel) {
    sk::GameObject* page = ui::Fill(name, canvas);
    // Covers the screen and takes hits, so nothing behind an open page can be pressed.
    ui::AddImage(page, nullptr, {0.02f, 0.05f, 0.12f, 0.55f})->raycastTarget = true;
    panel = ui::Rect(name + "Panel", page, kCentre, {0.0f, 0.0f}, {900.0f, 600.0f});
    // The panel itself lets hits through, but they land on the page's backdrop, which stops them.
    // Its picture is a quarter of the layout size, 225 x 150 for 900 x 600.
    ui::AddImage(panel, art::Panel(225, 150, 22, {0.06f, 0.12f, 0.26f, 0.94f}, {0.95f, 0.8f, 0.3f, 1.0f}))
        ->raycastTarget = false;
    ui::AddLabel(ui::Rect(name + "Title", panel, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 80.0f}), titleKey, 54,
                 {1.0f, 0.97f, 0.85f, 1.0f});
    return page;
}

sk::ui::Text* Coins(sk::GameObject* panel, const std::string& name) {
    // Anchored by its own top right corner, 40 in and 40 down from the panel's, so the row covers
    // the strip from 260 to 40 left of the panel's right edge.
    sk::GameObject* row =
        ui::Rect(name, panel, {1.0f, 1.0f}, {-40.0f, -40.0f}, {220.0f, 50.0f}, {1.0f, 1.0f});
    return ui::AddValueLabel(row, 34, kCoinColour);
}

}  // namespace

sk::GameObject* BuildSettingsPage(sk::GameObject* canvas, PageHandler& pages, MenuManager& overlay) {
    sk::GameObject* panel = nullptr;
    sk::GameObject* page = Page(canvas, "SettingsPage", "settings.title", panel);
    auto* settings = page->AddComponent<SettingsZor>();
    settings->coinsText = Coins(panel, "SettingsCoins");
    // Both speaker pictures are handed over, so the component can swap them on soundBtn without
    // building new ones.
    settings->soundOn = ::art::Speaker(96, true);
    settings->soundOff = ::art::Speaker(96, false);

    // Right-aligned, so the text ends at x = -200 + 190 = -10, close to the button, whose left
    // edge is at 65. The language row below uses the same label rectangle width and x.
    ui::AddLabel(ui::Rect("SettingsSoundLabel", panel, kCentre, {-200.0f, 90.0f}, {380.0f, 70.0f}),
                 "settings.sound", 40)
        ->alignment = sk::ui::TextAnchor::MiddleRight;
    // The caption is empty because the speaker icon, added as a child, takes its place.
    sk::ui::Button* sound =
        ui::TextButton("SettingsSound", panel, kCentre, {130.0f, 90.0f}, {130.0f, 110.0f}, "", kBlue);
    sk::GameObject* icon =
        ui::Rect("SettingsSoundIcon", sound->GetGameObject(), kCentre, {0.0f, 0.0f}, {90.0f, 90.0f});
    // Every build starts with the "on" picture, whatever the sound setting is; soundBtn is the
    // image to change for the other state.
    settings->soundBtn = ui::AddImage(icon, settings->soundOn);
    // Without this the icon would catch the presses meant for the button under it.
    settings->soundBtn->raycastTarget = false;
    ui::Bind(sound, settings, &SettingsZor::CheckSound);

    ui::AddLabel(ui::Rect("SettingsLanguageLabel", panel, kCentre, {-200.0f, -50.0f}, {380.0f, 70.0f}),
                 "settings.language", 40)
        ->alignment = sk::ui::TextAnchor::MiddleRight;
    // The button names the language in use; a press switches to the other one.
    ui::Bind(ui::TextButton("SettingsLanguage", panel, kCentre, {130.0f, -50.0f}, {220.0f, 90.0f},
                            "language.name", kBlue),
             settings, &SettingsZor::SwitchLanguage);

    // "MenuBack" is a click name as well: the overlay's groups come back with the menu.
    sk::ui::Button* back = ui::TextButton("MenuBack", panel, {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 80.0f},
                                          "settings.back", {0.15f, 0.6f, 0.25f, 1.0f});
    // One press has two listeners, and both are needed: the overlay handles its back action and
    // the page handler closes the settings page. The overlay's is added first.
    ui::Bind(back, &overlay, &MenuManager::BackButtonClick);
    ui::Bind(back, &pages, &PageHandler::Close_Settings);
    return page;
}

sk::GameObject* BuildStorePage(sk::GameObject* canvas, PageHandler& pages) {
    sk::GameObject* panel = nullptr;
    sk::GameObject* page = Page(canvas, "StorePage", "store.title", panel);
    // Store is given only the coin text; both buttons of this page call the PageHandler instead.
    auto* store = page->AddComponent<Store>();
    store->coinsText = Coins(panel, "StoreCoins");
    ui::AddLabel(ui::Rect("StoreText", panel, kCentre, {0.0f, 40.0f}, {760.0f, 160.0f}), "store.text", 34);
    ui::Bind(ui::TextButton("StoreFreeCoins", panel, kCentre, {0.0f, -90.0f}, {360.0f, 84.0f},
                            "menu.freecoins", {0.8f, 0.5f, 0.1f, 1.0f}),
             &pages, &PageHandler::GiftClick);
    // Anchored to the panel's bottom edge with its centre 80 above it, so a button 80 high leaves
    // 40 free below.
    ui::Bind(ui::TextButton("StoreBack", panel, {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 80.0f}, "store.back",
                            {0.15f, 0.6f, 0.25f, 1.0f}),
             &pages, &PageHandler::Close_Store);
    return page;
}

sk::GameObject* BuildVideoPanel(sk::GameObject* canvas, PageHandler& pages) {
    // Unlike the pages above, this is a bare panel without a backdrop: it stops hits on its own
    // 640 x 400 only, and the screen around it stays open to presses. It has no component of its
    // own, so its buttons go straight to the PageHandler.
    sk::GameObject* panel = ui::Rect("VideoPanel", canvas, kCentre, {0.0f, 0.0f}, {640.0f, 400.0f});
    ui::AddImage(panel, art::Panel(160, 100, 20, {0.08f, 0.14f, 0.3f, 0.97f}, {0.95f, 0.8f, 0.3f, 1.0f}))
        ->raycastTarget = true;
    ui::AddLabel(ui::Rect("VideoText", panel, kCentre, {0.0f, 70.0f}, {560.0f, 160.0f}), "menu.video", 34);
    ui::Bind(ui::TextButton("WatchVideo", panel, kCentre, {-130.0f, -120.0f}, {220.0f, 80.0f}, "menu.watch",
                            {0.15f, 0.6f, 0.25f, 1.0f}),
             &pages, &PageHandler::WatchClick);
    ui::Bind(ui::TextButton("VideoClose", panel, kCentre, {130.0f, -120.0f}, {220.0f, 80.0f}, "popup.close",
                            kBlue),
             &pages, &PageHandler::Close);
    return panel;
}

}  // namespace scenes
