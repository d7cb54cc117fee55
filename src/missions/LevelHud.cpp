/*
 * Passes banner texts and button switches to the current UIManager, looked up on each call, so a
 * caller need not check whether a screen exists.
 */
#include "missions/LevelHud.h"

#include "hud/UIManager.h"
#include "platform/core/GameObject.h"
#include "ui/Texts.h"

namespace LevelHud {

void PopUp(const std::string& key, bool stay, const std::string& suffix) {
    if (UIManager* ui = UIManager::_uiManager.Get()) ui->ShowPopUp(Texts::Get(key) + suffix, stay);
}

void Show(Button button, bool shown) {
    UIManager* ui = UIManager::_uiManager.Get();
    if (!ui) return;
    // A value other than Drop or FireDrop selects the rescue button.
    const sk::Ref<sk::GameObject>& object = button == Button::Drop       ? ui->dropButton
                                            : button == Button::FireDrop ? ui->fireDrop
                                                                         : ui->rescueDrop;
    if (object) object->SetActive(shown);
}

}  // namespace LevelHud
