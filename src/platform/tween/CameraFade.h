// The camera fade overlay: a full-screen black quad drawn over everything, whose opacity the tween service
// animates (Tween::CameraFadeAdd / CameraFadeFrom). Renderers read its state here; it lives in the scene
// where it was added and goes with it.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"

namespace sk {

class GameObject;

// The overlay's colour, kept on its own scene object so colour runs can drive it like any other carrier.
class CameraFadeOverlay : public Component, public Tintable {
public:
    glm::vec4 GetColor() const override { return color_; }
    void SetColor(const glm::vec4& color) override { color_ = color; }

private:
    glm::vec4 color_{0.0f, 0.0f, 0.0f, 0.0f};
};

class CameraFade {
public:
    // The overlay object of the current scene, or null when none was added.
    static GameObject* Overlay();
    // Its colour (black; alpha 0 = clear, 1 = fully dark); transparent black when there is no overlay.
    static glm::vec4 Color();
    static float Alpha() { return Color().w; }
};

}  // namespace sk
