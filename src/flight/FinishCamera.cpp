/*
 * Places, detaches and aims the camera in one go; without a target it stays put.
 */
#include "flight/FinishCamera.h"

#include "platform/core/Random.h"

void FinishCamera::Start() {
    finishXVal = static_cast<float>(sk::Random::Range(-15, 15));
    if (!target) return;
    const sk::Transform& t = target->GetTransform();
    const float h = t.EulerAngles().y + 180.0f;
    const glm::quat r = glm::angleAxis(glm::radians(h), glm::vec3(0, 1, 0));
    // The half turn and the negative z cancel out: at heading 0, (5, 0, -40) becomes (-5, 0, 40),
    // ahead of the nose.
    GetTransform().SetPosition(t.Position() + r * glm::vec3(finishXVal, 0.0f, -distance));
    GetTransform().SetParent(nullptr, true);
    GetTransform().LookAt(t.Position());
}
