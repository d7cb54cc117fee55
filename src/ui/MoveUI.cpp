#include "ui/MoveUI.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void MoveUI::Awake() {
    movableObj = GetGameObject();
    // A scene that already gave the object a group keeps that one; a second would multiply with it.
    if (!movableObj->GetComponent<sk::ui::CanvasGroup>()) movableObj->AddComponent<sk::ui::CanvasGroup>();
}

void MoveUI::OnEnable() {
    cGroup = GetGameObject()->GetComponent<sk::ui::CanvasGroup>();
    MoveObject();
    StartRoutine(Cutscene());
}

void MoveUI::MoveObject() {
    sk::Tween::MoveFrom(movableObj.Get(),
                        {{"x", -moveFromX}, {"time", 0.5f}, {"easetype", sk::Ease::linear}});
}

sk::Routine MoveUI::Cutscene() {
    // Hidden while the slide crosses the screen's far side, then shown for good.
    if (cGroup) cGroup->alpha = 0.0f;
    co_await sk::WaitForSeconds{0.2f};
    if (cGroup) cGroup->alpha = 1.0f;
    co_await sk::WaitForSeconds{0.6f};
    if (cGroup) cGroup->alpha = 1.0f;
}
