#include "platform/gui/Toggle.h"

#include "platform/gui/Graphic.h"

namespace sk::ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

// Again before the first frame: builders often set the mark after adding the toggle.
void Toggle::Start() {
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace sk::ui
