/*
 * Polls the keyboard each frame and turns keys into button presses, choosing by which HUD panels
 * are visible. Press does the work and says whether it pressed something, which lets Enter and
 * Space try several buttons and stop at the first that takes it. Nothing happens until a UIManager
 * exists.
 */
#include "hud/HudKeys.h"

#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/input/Input.h"
#include "ui/ClickEventManager.h"

namespace {

bool Shown(const sk::Ref<sk::GameObject>& o) {
    return o && o->ActiveInHierarchy();
}

void PressAny(std::initializer_list<sk::GameObject*> buttons) {
    for (sk::GameObject* b : buttons)
        if (HudKeys::Press(b)) return;
}

}  // namespace

bool HudKeys::Press(sk::GameObject* button) {
    if (!button || !button->ActiveInHierarchy()) return false;
    if (auto* pushButton = button->GetComponent<sk::ui::Button>()) {
        // A disabled button counts as not pressed, so the caller moves on to its next candidate.
        if (!pushButton->IsInteractable()) return false;
        pushButton->onClick.Invoke();
    } else {
        ClickEventManager::CheckGUIClick(button->Name());
    }
    return true;
}

void HudKeys::Update() {
    UIManager* hud = UIManager::_uiManager.Get();
    if (!hud) return;
    if (sk::Input::GetKeyDown(sk::Key::Escape)) {
        if (Shown(hud->levelPause))
            Press(sk::GameObject::Find(resumeButton));
        else if (Shown(hud->playArea) && sk::Time::TimeScale() > 0.0f)
            Press(sk::GameObject::Find(pauseButton));
    }
    if (sk::Input::GetKeyDown(sk::Key::Return))
        for (const std::string& name : okButtons)
            if (Press(sk::GameObject::Find(name))) break;
    if (sk::Input::GetKeyDown(sk::Key::R) && (Shown(hud->levelComplete) || Shown(hud->levelFail)))
        ClickEventManager::CheckGUIClick("retry");
    // The flying keys below need the play area; Enter and R come before this check because they
    // serve other screens.
    if (!Shown(hud->playArea)) return;
    if (sk::Input::GetKeyDown(sk::Key::Space))
        PressAny({hud->dropButton.Get(), hud->fireDrop.Get(), hud->rescueDrop.Get()});
    if (sk::Input::GetKeyDown(sk::Key::G) && hud->landing) Press(hud->landing->GetGameObject());
    if (sk::Input::GetKeyDown(sk::Key::B) && hud->brake) Press(hud->brake->GetGameObject());
}
