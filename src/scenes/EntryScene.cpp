// The entry scene at build position 1, where the gate and the consent screen hand over: the progress is
// loaded, the consent screen shows once a run, then the loading screen takes over (see EntryHandOver).
#include "art/MenuArt.h"
#include "frontend/EntryHandOver.h"
#include "frontend/SoundsManager.h"
#include "scenes/HostObjects.h"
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
    AddHostObjects();
    sk::GameObject* consent = BuildConsentScreen();
    consent->SetActive(false);
    sk::GameObject::Create("Entry")->AddComponent<EntryHandOver>()->consentScreen = consent;
}

}  // namespace scenes
