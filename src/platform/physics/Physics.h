// Physics queries as game code calls them, against the current engine's physics module.
#pragma once
#include <glm/glm.hpp>

#include <limits>
#include <optional>

#include "platform/physics/RaycastHit.h"

namespace sk {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;

    // See PhysicsWorld::Raycast; without a physics module nothing is hit.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kAllLayers);
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace sk
