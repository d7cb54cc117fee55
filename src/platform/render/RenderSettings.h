// Scene-wide look: distance fog (linear, from fogStartDistance to fogEndDistance away from the camera),
// the ambient light, and the sky material drawn behind everything by cameras that clear with the sky.
// Each engine has its own, starting from the values below.
#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "platform/core/RunField.h"

namespace sk {

class Material;

// What the renderer trades for speed. Low: no anti-aliasing, no detail layers. Shaders see it as
// SK_QUALITY_HIGH (defined to 1 or 0) in front of their source.
enum class RenderQuality { Low, High };

struct RenderLook {
    bool fog = false;
    glm::vec4 fogColor{0.72f, 0.80f, 0.88f, 1.0f};
    float fogStartDistance = 100.0f;
    float fogEndDistance = 600.0f;
    glm::vec4 ambientLight{0.42f, 0.44f, 0.50f, 1.0f};
    std::shared_ptr<Material> skybox;
    RenderQuality quality = RenderQuality::Low;  // set before the renderer is made; read by every pass
};

struct RenderSettings {
    static inline RunField<RenderLook, bool, &RenderLook::fog> fog;
    static inline RunField<RenderLook, glm::vec4, &RenderLook::fogColor> fogColor;
    static inline RunField<RenderLook, float, &RenderLook::fogStartDistance> fogStartDistance;
    static inline RunField<RenderLook, float, &RenderLook::fogEndDistance> fogEndDistance;
    static inline RunField<RenderLook, glm::vec4, &RenderLook::ambientLight> ambientLight;
    static inline RunField<RenderLook, std::shared_ptr<Material>, &RenderLook::skybox> skybox;
    static inline RunField<RenderLook, RenderQuality, &RenderLook::quality> quality;
};

}  // namespace sk
