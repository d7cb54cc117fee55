/*
 * Starts the flying scene on a fresh TestGame, takes plain pointers to its manager, plane and
 * body, and moves it on by frames or by game time. PastTheBriefing needs the manager to have been
 * found.
 */
#include "support/SessionRig.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "scenes/Scenes.h"

namespace test {

SessionRig::SessionRig(const std::function<void()>& setUp) {
    if (setUp) setUp();
    game.Load(scenes::FinalScene);
    game.Frames(2);
    manager = GameManager::_manager.Get();
    plane = manager ? manager->_currentFlightGameObject.Get() : nullptr;
    body = plane ? plane->GetComponent<sk::Rigidbody>() : nullptr;
}

void SessionRig::PastTheBriefing() {
    game.Seconds(1.0f);
    manager->InfoOk();
    game.Frames(1);
}

void SessionRig::GameSeconds(double seconds) {
    // A freeze on the way stops the clock: then the frames that would have passed do, and no more.
    const double until = sk::Time::GameTime() + seconds;
    // The cap ends the loop when the clock stands still: 1.5 s allows 90 + 2 = 92 frames.
    const int most = static_cast<int>(seconds * 60.0) + 2;
    for (int i = 0; i < most && sk::Time::GameTime() < until - 1e-6; ++i) game.Frames(1);
}

bool SessionRig::Active(const std::string& name) const {
    return game.Find(name) != nullptr;
}

std::optional<float> GroundHeight(float x, float z) {
    glm::vec3 from{x, 2000.0f, z};
    for (int i = 0; i < 16; ++i) {
        auto hit = sk::Physics::Raycast(from, {0.0f, -1.0f, 0.0f});
        if (!hit) return std::nullopt;
        if (hit->collider && hit->collider->Shape() == sk::ColliderShape::HeightField) return hit->point.y;
        // Start the next ray 0.01 under this hit, or it could strike the same surface again.
        from = hit->point - glm::vec3(0.0f, 0.01f, 0.0f);
    }
    return std::nullopt;
}

}  // namespace test
