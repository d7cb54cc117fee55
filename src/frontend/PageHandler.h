// The main menu's page switcher: shows one full-screen page at a time (menu, plane, level, store,
// settings), swaps the 3-D backdrop between the menu and the plane environment, and reopens the page
// the player came from when the store closes. The pages themselves write `pageType` as they come and go.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PageHandler : public sk::Component {
public:
    enum class pageTypeEnum {
        menu = 0,
        settings = 1,
        upgrade = 2,
        levelselection = 3,
        levelcomplete = 4,
        ingame = 5,
        store = 6
    };

    struct Statics {
        sk::Ref<PageHandler> _instance;
        int backHandledFrame = -1;  // the frame whose back key turned a page
    };
    static Statics statics;
    static inline sk::Ref<PageHandler>& _instance = statics._instance;

    pageTypeEnum pageType = pageTypeEnum::menu;
    sk::Ref<sk::GameObject> menuPage, VideoPanel, upgradePage, levelSelectionPage, storePage, settingsPages;
    sk::Ref<sk::GameObject> menuEnvironment, upgradeEnvironment, MenuCamera;

    void Awake() override;
    void OnDestroy() override;
    // The back key turns a page back; on the menu page it belongs to the exit pop-up.
    void Update() override;

    void Open_Menu();
    void Open_Upgrade();
    void Open_LevelSelection();
    void Open_Store();
    void Open_Settings();
    void Close_Settings();
    void Close_Store();
    void GiftClick();
    void WatchClick();
    void Close();

    // Whether this frame's back key is the exit pop-up's: the menu page is shown and no page turned.
    bool BackKeyOpensExit() const;
    // Set when the level-complete or level-fail screen was shown before this menu.
    static bool CameFromLevelScreen();

    const sk::MethodTable& Methods() const override;

private:
    void Show(const sk::Ref<sk::GameObject>& page, bool shown);
    void Backdrop(bool menu);
    void ClickSound();
    bool PageBack();
};
inline PageHandler::Statics PageHandler::statics;
