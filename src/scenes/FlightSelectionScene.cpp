// The plane page on its own: the carousel in front of the showroom; its select button ("Play") moves on
// to the level scene.
#include "frontend/FlightSelection.h"
#include "platform/core/SceneManager.h"
#include "scenes/MenuPages.h"
#include "scenes/PageScenes.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildFlightSelection() {
    sk::GameObject* canvas = BuildPageSceneBasics();
    MenuBackdrops backdrops = BuildMenuBackdrops();
    backdrops.menuEnvironment->SetActive(false);
    backdrops.upgradeEnvironment->SetActive(true);
    sk::GameObject* page = BuildPlanePage(canvas, backdrops, "Play");
    // The loading screen takes over here once it exists: Loading.levelname = "LevelSelction", then "Loading".
    page->GetComponent<::FlightSelection>()->pageSwitch.openLevelSelection = [] {
        sk::SceneManager::LoadScene(LevelSelction);
    };
    page->SetActive(true);
}

}  // namespace scenes
