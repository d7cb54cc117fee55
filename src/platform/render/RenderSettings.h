// Scene-wide look: distance fog (linear, from fogStartDistance to fogEndDistance away from the camera),
// the ambient light, and the sky material drawn behind everything by cameras that clear with the sky.
#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace sk {

class Material;

struct RenderSettings {
    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.72f, 0.80f, 0.88f, 1.0f};
    static inline float fogStartDistance = 100.0f;
    static inline float fogEndDistance = 600.0f;
    static inline glm::vec4 ambientLight{0.42f, 0.44f, 0.50f, 1.0f};
    static inline std::shared_ptr<Material> skybox;

    // Back to the values above (scenes and tests start from them).
    static void Reset();
};

}  // namespace sk
