#include "scenes/MenuPages.h"

#include "platform/gui/UiLayer.h"

namespace scenes {

sk::GameObject* BuildPlanePage(sk::GameObject* canvas) {
    sk::GameObject* page = sk::ui::CreateObject("UpgradePage", canvas ? &canvas->GetTransform() : nullptr);
    page->SetActive(false);
    return page;
}

sk::GameObject* BuildLevelPage(sk::GameObject* canvas) {
    sk::GameObject* page =
        sk::ui::CreateObject("LevelSelectionPage", canvas ? &canvas->GetTransform() : nullptr);
    page->SetActive(false);
    return page;
}

MenuBackdrops BuildMenuBackdrops() {
    MenuBackdrops backdrops;
    backdrops.menuEnvironment = sk::GameObject::Create("MenuEnvironment");
    backdrops.upgradeEnvironment = sk::GameObject::Create("UpgradeEnvironment");
    backdrops.upgradeEnvironment->SetActive(false);
    return backdrops;
}

}  // namespace scenes
