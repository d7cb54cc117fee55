/*
 * Looks the overlay up afresh on each call through the current tween service; with no service,
 * overlay or fade component the colour reads as clear.
 */
#include "platform/tween/CameraFade.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenModule.h"

namespace sk {

GameObject* CameraFade::Overlay() {
    TweenModule* service = TweenModule::Current();
    return service ? service->CameraFadeOverlay() : nullptr;
}

glm::vec4 CameraFade::Color() {
    GameObject* overlay = Overlay();
    const auto* color = overlay ? overlay->GetComponent<CameraFadeOverlay>() : nullptr;
    return color ? color->GetColor() : glm::vec4(0.0f);
}

}  // namespace sk
