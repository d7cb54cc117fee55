/*
 * Works on the velocity as seen from the plane's own axes, so the flags keep their meaning however
 * it is turned.
 */
#include "flight/ConstrianMotion.h"

#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void ConstrianMotion::FixedUpdate() {
    if (GameManager::_flightState == FlightState::dead) return;
    auto* body = GetGameObject()->GetComponent<sk::Rigidbody>();
    if (!body) return;
    const glm::vec3 local = GetTransform().InverseTransformDirection(body->Velocity());
    // A local velocity of (3, 0, 40) with only xMotion set gives (-3, 0, 0).
    const glm::vec3 cancel{xMotion ? -local.x : 0.0f, yMotion ? -local.y : 0.0f, zMotion ? -local.z : 0.0f};
    body->AddRelativeForce(cancel, sk::ForceMode::VelocityChange);
}
