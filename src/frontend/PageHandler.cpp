/*
 * Switches pages by activating one page object and deactivating the others, starting with the one
 * Awake chooses. Pages report themselves through _instance by writing pageType, and Close_Store
 * reads it to decide where to return. Update passes the back key to PageBack and notes the frame
 * in which a page turned, which BackKeyOpensExit checks so that one press isn't answered twice.
 * The video panel is separate from the page set: it opens and closes without changing the page
 * under it.
 */
#include "frontend/PageHandler.h"

#include "frontend/SoundsManager.h"
#include "host/ClientIdeSystem.h"
#include "host/FreeCoinsVideo.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

void PageHandler::Awake() {
    SoundsManager::EnsureExists();
    // Set before a page is opened, since the pages' OnEnable methods write pageType through it and
    // skip the write when it is empty.
    _instance = this;
    if (CameFromLevelScreen())
        Open_Upgrade();
    else
        Open_Menu();
}

void PageHandler::OnDestroy() {
    // A newer switcher may have registered already; its reference must survive this one's end.
    if (_instance.Get() == this) _instance = nullptr;
}

void PageHandler::Update() {
    if (!sk::Input::BackPressed()) return;
    // Recorded only if something turned, so a back press on the bare menu page stays free for the
    // exit pop-up.
    if (PageBack()) statics.backHandledFrame = sk::Time::FrameCount();
}

// The frame test covers a press that has just led to the menu: if back turns the plane page in
// frame 200, the menu page is already active in frame 200, yet the answer is false until frame
// 201. The result is thus the same whether the caller runs before or after Update.
bool PageHandler::BackKeyOpensExit() const {
    return menuPage && menuPage->ActiveInHierarchy() && !(VideoPanel && VideoPanel->ActiveSelf()) &&
           statics.backHandledFrame != sk::Time::FrameCount();
}

// The order of the tests is the order of precedence. The video panel comes first because a page
// stays active beneath it, and testing that page earlier would turn it and leave the panel open.
// From the levels, two presses lead through the plane page to the menu, where false is returned.
bool PageHandler::PageBack() {
    auto shown = [](const sk::Ref<sk::GameObject>& page) { return page && page->ActiveSelf(); };
    if (shown(VideoPanel)) {
        Close();
    } else if (shown(storePage)) {
        Close_Store();
    } else if (shown(settingsPages)) {
        Close_Settings();
    } else if (shown(levelSelectionPage)) {
        Open_Upgrade();
    } else if (shown(upgradePage)) {
        Open_Menu();
    } else {
        return false;
    }
    return true;
}

// Empty references are accepted, so a scene may leave out pages or backdrops.
void PageHandler::Show(const sk::Ref<sk::GameObject>& page, bool shown) {
    if (page) page->SetActive(shown);
}

// The two environments are exclusive, and the menu camera runs only with the menu's. Only
// Open_Menu and Open_Upgrade call this; the other pages keep the backdrop they were opened over.
void PageHandler::Backdrop(bool menu) {
    Show(menuEnvironment, menu);
    Show(upgradeEnvironment, !menu);
    if (MenuCamera)
        if (auto* camera = MenuCamera->GetComponent<sk::Camera>()) camera->SetEnabled(menu);
}

void PageHandler::ClickSound() {
    if (SoundsManager* player = SoundsManager::_soundManager.Get())
        player->PlaySound2(player->buttonClickSound);
}

void PageHandler::Open_Menu() {
    ClickSound();
    Show(menuPage, true);
    Show(upgradePage, false);
    Show(levelSelectionPage, false);
    Show(storePage, false);
    Show(settingsPages, false);
    Backdrop(true);
}

void PageHandler::Open_Upgrade() {
    ClientIdeSystem::Control("ADShowNative", "108", true);
    ClickSound();
    Show(menuPage, false);
    Show(upgradePage, true);
    Show(levelSelectionPage, false);
    Show(storePage, false);
    Show(settingsPages, false);
    Backdrop(false);
}

void PageHandler::Open_LevelSelection() {
    ClickSound();
    Show(upgradePage, false);
    Show(levelSelectionPage, true);
    Show(storePage, false);
    Show(settingsPages, false);
    Show(menuPage, false);
}

void PageHandler::Open_Store() {
    ClickSound();
    Show(storePage, true);
    Show(upgradePage, false);
    Show(levelSelectionPage, false);
    Show(menuPage, false);
    Show(settingsPages, false);
}

void PageHandler::Open_Settings() {
    ClientIdeSystem::Control("ADShowNative", "101", true);
    ClickSound();
    Show(settingsPages, true);
    Show(menuPage, false);
    Show(upgradePage, false);
    Show(levelSelectionPage, false);
    Show(storePage, false);
}

// The plane and level pages need no hiding here, as Open_Settings has already switched them off.
void PageHandler::Close_Settings() {
    ClickSound();
    Show(menuPage, true);
    Show(settingsPages, false);
    Show(storePage, false);
}

void PageHandler::Close_Store() {
    ClickSound();
    // The Open methods hide the store themselves. With pageType at upgrade, for instance,
    // Open_Upgrade shows the plane page, hides the store and restores the plane backdrop.
    switch (pageType) {
        case pageTypeEnum::upgrade:
            Open_Upgrade();
            break;
        case pageTypeEnum::levelselection:
            Open_LevelSelection();
            break;
        case pageTypeEnum::settings:
            Open_Settings();
            break;
        case pageTypeEnum::menu:
            Open_Menu();
            break;
        default:
            break;  // no page to go back to: the store stays
    }
}

void PageHandler::GiftClick() {
    Show(VideoPanel, true);
}

void PageHandler::WatchClick() {
    // The panel goes first; the request carries no callback, so nothing here waits for the answer.
    Show(VideoPanel, false);
    // The host answers when the video has ended; only a video watched to its end pays.
    host::WatchFreeCoinsVideo();
}

void PageHandler::Close() {
    Show(VideoPanel, false);
}

const sk::MethodTable& PageHandler::Methods() const {
    // Built once and shared by all instances; a method called by name must be listed here under
    // that exact name.
    static const auto table = sk::MethodTable()
                                  .Add("Open_Menu", &PageHandler::Open_Menu)
                                  .Add("Open_Upgrade", &PageHandler::Open_Upgrade)
                                  .Add("Open_LevelSelection", &PageHandler::Open_LevelSelection)
                                  .Add("Open_Store", &PageHandler::Open_Store)
                                  .Add("Open_Settings", &PageHandler::Open_Settings)
                                  .Add("Close_Settings", &PageHandler::Close_Settings)
                                  .Add("Close_Store", &PageHandler::Close_Store)
                                  .Add("GiftClick", &PageHandler::GiftClick)
                                  .Add("WatchClick", &PageHandler::WatchClick)
                                  .Add("Close", &PageHandler::Close);
    return table;
}
