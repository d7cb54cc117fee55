/*
 * Raises and dismisses the exit pop-up, with isNativeExtiOpened deciding which of the two a back
 * key press does. Update defers to PageHandler first, then calls Raise or NoClick, the latter
 * being also the answer no.
 */
#include "frontend/ExitPopUp.h"

#include "frontend/PageHandler.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

void ExitPopUp::Awake() {
    instance = this;
    if (ExitInNoNet) ExitInNoNet->SetActive(false);
}

void ExitPopUp::Update() {
    if (!sk::Input::BackPressed()) return;
    // On the other pages of the menu the back key turns the page back instead.
    if (PageHandler::_instance && !PageHandler::_instance->BackKeyOpensExit()) return;
    if (isNativeExtiOpened) {
        NoClick();
    } else {
        Raise();
    }
}

void ExitPopUp::Raise() {
    if (ExitInNoNet) ExitInNoNet->SetActive(true);
    if (PopUp) {
        // MoveFrom ends where the panel stands when it is called. Stopping a running tween and
        // restoring the origin keeps a quick reopening from ending at a half-way position.
        sk::Tween::Stop(PopUp.Get());
        PopUp->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        sk::Tween::MoveFrom(PopUp.Get(),
                            {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", sk::Ease::spring}});
    }
    // The delays let the yes button spring in 0.1 s before the no button.
    const std::pair<sk::GameObject*, float> buttons[] = {{YesBtn.Get(), 0.4f}, {NoBtn.Get(), 0.5f}};
    for (const auto& [button, delay] : buttons) {
        if (!button) continue;
        sk::Tween::Stop(button);
        // Full scale is restored first for the same reason: ScaleFrom grows back to the current
        // scale.
        button->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        sk::Tween::ScaleFrom(
            button, {{"x", 0}, {"y", 0}, {"time", 0.5}, {"easetype", sk::Ease::spring}, {"delay", delay}});
    }
    isNativeExtiOpened = true;
}

void ExitPopUp::NoClick() {
    if (ExitInNoNet) ExitInNoNet->SetActive(false);
    isNativeExtiOpened = false;
}

void ExitPopUp::YesClick() {
    sk::Application::Quit();
}
