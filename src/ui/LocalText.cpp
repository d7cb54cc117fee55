/*
 * Compares the current language with the one last written on each frame, and rewrites the label
 * only when they differ.
 */
#include "ui/LocalText.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

void LocalText::Awake() {
    Apply();
}

void LocalText::Update() {
    if (Texts::Current() != shown_) Apply();
}

void LocalText::Apply() {
    shown_ = Texts::Current();
    if (auto* label = GetGameObject()->GetComponent<sk::ui::Text>()) label->text = Texts::Get(key);
}
