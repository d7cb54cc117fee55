/*
 * Copies the main camera's x and z, snapped to a grid, each LateUpdate.
 */
#include "platform/render/FollowCamera.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace sk {

void FollowCamera::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const glm::vec3 eye = camera->GetTransform().Position();
    // With step 64, 100 / 64 = 1.56 rounds to 2, giving 128.
    auto snap = [this](float v) { return step > 0.0f ? std::round(v / step) * step : v; };
    Transform& t = GetTransform();
    t.SetPosition({snap(eye.x), t.Position().y, snap(eye.z)});
}

}  // namespace sk
