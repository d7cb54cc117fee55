// The main menu: the page switcher over the menu, plane, level, store and settings pages, the 3-D
// backdrops, the settings overlay's button groups and the pop-ups.
#include "frontend/FlightSelection.h"
#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/PageMark.h"
#include "platform/core/Engine.h"
#include "scenes/HostObjects.h"
#include "scenes/MenuPages.h"
#include "scenes/MenuScreens.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "state/UnlockSetter.h"

namespace scenes {

void BuildMainMenu() {
    sk::GameObject::Create("Progress")->AddComponent<UnlockSetter>();
    const MenuBackdrops backdrops = BuildMenuBackdrops();
    sk::GameObject* canvas = ui::Canvas("MenuCanvas", 1);

    sk::GameObject* switcher = sk::GameObject::Create("PageHandler");
    auto* pages = switcher->AddComponent<PageHandler>();
    auto* overlay = switcher->AddComponent<MenuManager>();
    pages->menuPage = BuildMenuPage(canvas, *pages, *overlay);
    pages->upgradePage = BuildPlanePage(canvas, backdrops);
    sk::Ref<PageHandler> switcherRef = pages;
    pages->upgradePage->GetComponent<::FlightSelection>()->pageSwitch.openLevelSelection = [switcherRef] {
        if (PageHandler* handler = switcherRef.Get()) handler->Open_LevelSelection();
    };
    pages->levelSelectionPage = BuildLevelPage(canvas);
    pages->storePage = BuildStorePage(canvas, *pages);
    pages->settingsPages = BuildSettingsPage(canvas, *pages, *overlay);
    pages->VideoPanel = BuildVideoPanel(canvas, *pages);
    pages->menuEnvironment = backdrops.menuEnvironment;
    pages->upgradeEnvironment = backdrops.upgradeEnvironment;
    pages->MenuCamera = backdrops.menuCamera;
    // The store returns to the level page after it was shown, to the plane page after it was left.
    pages->levelSelectionPage->AddComponent<PageMark>()->whenShown =
        PageHandler::pageTypeEnum::levelselection;
    pages->upgradePage->AddComponent<PageMark>()->whenHidden = PageHandler::pageTypeEnum::upgrade;
    for (sk::GameObject* page :
         {pages->menuPage.Get(), pages->storePage.Get(), pages->settingsPages.Get(), pages->VideoPanel.Get()})
        page->SetActive(false);
    BuildMenuPopUps();
    AddHostObjects();
}

}  // namespace scenes
