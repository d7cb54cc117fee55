// The entry scene at build position 1, where the gate (and a host screen handing back) lands: the
// progress is loaded, then the loading screen takes over.
#include "art/MenuArt.h"
#include "frontend/EntryHandOver.h"
#include "frontend/SoundsManager.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "state/UnlockSetter.h"

namespace scenes {

void BuildEntry() {
    auto* progress = sk::GameObject::Create("Progress");
    progress->AddComponent<UnlockSetter>();
    SoundsManager::EnsureExists();
    sk::GameObject* canvas = ui::Canvas("EntryCanvas");
    ui::AddImage(ui::Fill("EntryBackground", canvas), ::art::MenuSky(256, 160))->raycastTarget = false;
    sk::GameObject::Create("Entry")->AddComponent<EntryHandOver>();
}

}  // namespace scenes
