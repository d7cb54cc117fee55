/*
 * Tracks whether a pointer holds the control and tints its target graphic to match. Press, release
 * and the late update all go through ApplyTint, which checks usability afresh, so a control made
 * unusable while held shows the disabled colour although pressed_ stays set.
 */
#include "platform/gui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"

namespace sk::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetGameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && GroupRules::Interactable(*GetGameObject());
}

Graphic* Selectable::Target() {
    // A graphic added after the control is still found.
    if (!targetGraphic) targetGraphic = GetGameObject()->GetComponent<Graphic>();
    return targetGraphic.Get();
}

void Selectable::ApplyTint() {
    Graphic* target = Target();
    if (!target) return;
    const bool usable = IsInteractable();
    target->SetStateTint(!usable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Takes the reference as it stands: a graphic not found yet has had no tint from here to undo.
    if (Graphic* target = targetGraphic.Get()) target->SetStateTint(glm::vec4(1.0f));
}

// Interactable can change from anywhere; the tint catches up once a frame.
void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on an unusable control is not remembered, so enabling it during the hold does not
    // make it look pressed.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

}  // namespace sk::ui
