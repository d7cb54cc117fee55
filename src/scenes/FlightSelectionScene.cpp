// The plane page on its own: the carousel in front of the showroom; its select button ("Play") moves on
// to the level scene.
#include "frontend/FlightSelection.h"
#include "platform/core/SceneManager.h"
#include "scenes/MenuPages.h"
#include "scenes/PageScenes.h"
#include "scenes/Scenes.h"
#include "ui/ClickEventManager.h"

namespace scenes {

void BuildFlightSelection() {
    sk::GameObject* canvas = BuildPageSceneBasics();
    MenuBackdrops backdrops = BuildMenuBackdrops();
    backdrops.menuEnvironment->SetActive(false);
    backdrops.upgradeEnvironment->SetActive(true);
    sk::GameObject* page = BuildPlanePage(canvas, backdrops, "Play");
    // Its select button is "Play": on to the level scene, with the plane saved.
    page->GetComponent<::FlightSelection>()->pageSwitch.openLevelSelection = [] {
        ClickEventManager::CheckGUIClick("Play");
    };
    page->SetActive(true);
}

}  // namespace scenes
