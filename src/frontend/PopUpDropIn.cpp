/*
 * Activates a pop-up and tweens its panel into place.
 */
#include "frontend/PopUpDropIn.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace popups {

void DropIn(sk::GameObject* popUp, sk::GameObject* panel) {
    if (popUp) popUp->SetActive(true);
    if (!panel) return;
    // The tween ends where the panel stands when it starts, so reopening halfway through a drop
    // would otherwise leave it too high.
    panel->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    sk::Tween::MoveFrom(panel,
                        {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"easetype", sk::Ease::spring}});
}

}  // namespace popups
