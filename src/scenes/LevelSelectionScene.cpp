// The level page on its own, over the island the menu camera orbits.
#include "scenes/MenuPages.h"
#include "scenes/PageScenes.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildLevelSelction() {
    sk::GameObject* canvas = BuildPageSceneBasics();
    BuildMenuBackdrops();
    BuildLevelPage(canvas)->SetActive(true);
}

}  // namespace scenes
