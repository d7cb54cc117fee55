// An on/off switch: a click flips it; `graphic` (a check mark) is shown while it is on.
#pragma once
#include "platform/gui/Selectable.h"
#include "platform/gui/UiEvent.h"

namespace sk::ui {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Calls the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void Start() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace sk::ui
