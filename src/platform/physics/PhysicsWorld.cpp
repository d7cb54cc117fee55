/*
 * Forwards the public physics calls to WorldImpl, which holds the Bullet world and all the state.
 * A step runs in a fixed order: Sync, ApplyPushes, the solver, WriteBack, and then ReportTriggers
 * from AfterPhysicsStep. The static Physics calls look up the current engine's world each time and
 * have a fallback for when there is none.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>(*this)) {}
// Defined here because unique_ptr needs the complete WorldImpl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    if (!Engine::Exists()) return nullptr;
    return Engine::Current().GetModule<PhysicsWorld>();
}

glm::vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // ApplyPushes reads this at the next step and adds gravity * dt to bodies that use gravity:
    // -9.81 over 0.02 s adds about -0.196 to the vertical velocity.
    impl_->gravity = gravity;
}
bool PhysicsWorld::QueriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->queriesHitTriggers = hit;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, int layerMask) {
    return impl_->Raycast(origin, direction, maxDistance, layerMask);
}

void PhysicsWorld::StepBulletOnly(float dt) {
    // With zero sub-steps Bullet advances once by exactly dt, as in PhysicsStep, so the two can be
    // compared.
    impl_->world.stepSimulation(dt, 0, dt);
}

size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.Size();
}
size_t PhysicsWorld::ColliderCount() const {
    return impl_->colliders.size();
}
size_t PhysicsWorld::TriggerPairChecks() const {
    return impl_->triggerPairChecks;
}

void PhysicsWorld::PhysicsStep(float dt) {
    // Sync comes first so that the pushes and the solver work on the bodies and poses code has
    // just changed.
    impl_->Sync();
    impl_->ApplyPushes(dt);
    // No sub-steps: the engine already runs fixed steps, and one solver step per engine step keeps the
    // integration exactly the one the game is tuned for.
    impl_->world.stepSimulation(dt, 0, dt);
    // Needs the solved poses, and also refreshes the bounds that trigger tests and rays use
    // afterwards.
    impl_->WriteBack();
}

void PhysicsWorld::AfterPhysicsStep() {
    impl_->ReportTriggers();
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
    impl_->ForgetObject(object);
}

void PhysicsWorld::Add(Rigidbody& body) {
    impl_->AddBody(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    impl_->RemoveBody(body);
}
void PhysicsWorld::Add(Collider& collider) {
    impl_->AddCollider(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    impl_->RemoveCollider(collider);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask);
}

glm::vec3 Physics::Gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The fallback is earth gravity, pointing down the y axis.
    return world ? world->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    // Without a world the value is dropped, and Gravity() goes on returning its fallback.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

}  // namespace sk
