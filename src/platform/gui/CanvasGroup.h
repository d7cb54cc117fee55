// An opacity group: its alpha multiplies the alpha of everything drawn below its object, and it can
// switch off the controls below it (interactable) or let the pointer pass through them (blocksRaycasts).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Tintable.h"

namespace sk::ui {

class CanvasGroup : public Component, public OpacityGroup {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // start afresh here instead of multiplying the groups above

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

}  // namespace sk::ui

namespace sk {
class GameObject;
}

namespace sk::ui {

// The groups on `object` and above it, as they apply to it (only enabled groups count).
struct GroupRules {
    static bool Interactable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace sk::ui
