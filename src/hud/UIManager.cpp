#include "hud/UIManager.h"

#include "platform/gui/Text.h"
#include "ui/MoveUIBase.h"

void UIManager::OnEnable() {
    if (!_uiManager) _uiManager = this;
}

void UIManager::OnDisable() {
    if (_uiManager.Get() == this) _uiManager = nullptr;
}

void UIManager::ShowPopUp(const std::string& text, bool stay) {
    if (popUpGuiText) popUpGuiText->text = text;
    if (!sidePopUpTop) return;
    if (stay)
        sidePopUpTop->CallStart();
    else
        sidePopUpTop->CallWithReverse();
}
