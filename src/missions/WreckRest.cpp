#include "missions/WreckRest.h"

#include <algorithm>
#include <optional>

#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
// High enough above the wreck to start outside any hill it has sunk into.
constexpr float kProbeHeight = 500.0f;
constexpr int kMostCovers = 8;

// The ground's height under `at`: roofs, trees and pickups over it are looked through, so a wreck that
// crashed into a house rests at its foot, not on its roof.
std::optional<float> GroundBelow(const glm::vec3& at) {
    glm::vec3 from = at + glm::vec3(0.0f, kProbeHeight, 0.0f);
    for (int i = 0; i < kMostCovers; ++i) {
        auto hit = sk::Physics::Raycast(from, glm::vec3(0, -1, 0));
        if (!hit) return std::nullopt;
        if (hit->collider && hit->collider->Shape() == sk::ColliderShape::HeightField) return hit->point.y;
        from = hit->point - glm::vec3(0.0f, 0.01f, 0.0f);
    }
    return std::nullopt;
}
}  // namespace

void WreckRest::Start() {
    body_ = GetGameObject()->GetComponent<sk::Rigidbody>();
}

void WreckRest::FixedUpdate() {
    if (GameManager::_flightState != FlightState::dead || !body_) return;
    const glm::vec3 at = body_->Position();
    float floor = seaFloor;
    if (auto ground = GroundBelow(at)) floor = std::max(floor, *ground);
    floor += restHeight;
    if (at.y >= floor) return;
    body_->SetPosition({at.x, floor, at.z});
    glm::vec3 velocity = body_->Velocity();
    velocity.y = std::max(velocity.y, 0.0f);
    body_->SetVelocity(velocity * 0.5f);
}
