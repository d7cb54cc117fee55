/*
 * Once a frame, after the ordinary updates, the distance to the main camera picks the mesh that
 * the MeshRenderer on the same object shows.
 */
#include "platform/render/LevelOfDetail.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk {

void LevelOfDetail::LateUpdate() {
    const Camera* camera = Camera::Main();
    auto* renderer = GetGameObject()->GetComponent<MeshRenderer>();
    if (!camera || !renderer || levels.empty() || !levels.front().mesh) return;
    // Measured from the first level whichever mesh is showing, so a switch cannot move the point
    // and trigger another.
    const glm::vec3 centre =
        GetTransform().LocalToWorld() * glm::vec4(levels.front().mesh->GetBounds().center, 1.0f);
    const float distance = glm::distance(camera->GetTransform().Position(), centre);
    const Level* chosen = &levels.front();
    // The last match wins, hence the rising order.
    for (const Level& level : levels)
        if (distance >= level.from && level.mesh) chosen = &level;
    renderer->mesh = chosen->mesh;
}

}  // namespace sk
