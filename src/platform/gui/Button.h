// A push button: calls its click listeners when a pointer is pressed and released over it while it is
// interactable.
//   button->onClick.AddListener([] { sk::SceneManager::LoadScene("Loading"); });
#pragma once
#include "platform/gui/Selectable.h"
#include "platform/gui/UiEvent.h"

namespace sk::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace sk::ui
