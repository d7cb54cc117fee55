// The common part of buttons, toggles and scroll bars: whether the control takes input, and the tint it
// gives its target graphic (normal, pressed while a pointer holds it, disabled).
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/gui/PointerEvents.h"

namespace sk::ui {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    // The graphic tinted by the control's state; the graphic on its own object when left empty.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag and every opacity group above it allow input.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void ApplyTint();
    Graphic* Target();

private:
    bool pressed_ = false;
};

}  // namespace sk::ui
