/*
 * Creates the progress loader first, then the sound player and host objects, and last the empty
 * canvas it returns. Matching fully on height makes the layout scale with screen height alone.
 */
#include "scenes/PageScenes.h"
#include "scenes/HostObjects.h"

#include "frontend/SoundsManager.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/UiLayer.h"
#include "state/UnlockSetter.h"

namespace scenes {

sk::GameObject* BuildPageSceneBasics() {
    sk::GameObject::Create("Progress")->AddComponent<UnlockSetter>();
    SoundsManager::EnsureExists();
    AddHostObjects();
    sk::GameObject* canvas = sk::ui::CreateObject("Canvas");
    canvas->AddComponent<sk::ui::Canvas>();
    canvas->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    return canvas;
}

}  // namespace scenes
