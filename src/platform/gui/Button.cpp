/*
 * Passes clicks to the listeners only while the button is active and interactable.
 */
#include "platform/gui/Button.h"

namespace sk::ui {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace sk::ui
