// The first scene: the progress loader and the shared sound player, so a first run writes its values.
#include "frontend/SoundsManager.h"
#include "platform/core/GameObject.h"
#include "scenes/Scenes.h"
#include "state/FullScreenController.h"
#include "state/UnlockSetter.h"

namespace scenes {

void BuildStart() {
    auto* progress = sk::GameObject::Create("Progress");
    progress->AddComponent<UnlockSetter>();
    progress->AddComponent<FullScreenController>();
    SoundsManager::EnsureExists();
}

}  // namespace scenes
