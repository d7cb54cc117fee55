/*
 * Ties a collider's life to the physics world: enabling adds it, and disabling or destroying it
 * removes it. While it has a record there, shape changes are passed on through that record and the
 * attached body is read from it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk {
namespace detail {

// Said once per process: a scene with bodies but no physics module is a set-up mistake, not a per-object one.
void WarnNoPhysicsModule(const Component& component) {
    // Colliders and rigid bodies share this flag, so the first to warn silences the rest.
    static bool warned = false;
    if (warned) return;
    warned = true;
    log::Warn("{} on '{}': the engine has no PhysicsWorld module, so bodies and colliders do nothing",
              component.ClassName(), component.GetGameObject()->Name());
}

}  // namespace detail

Collider::Collider() : serial_(detail::NextSerial()) {}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
    SK_ASSERT(!record_, "no collider record outlives its collider");
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Add(*this);
    else
        detail::WarnNoPhysicsModule(*this);
}

void Collider::OnDisable() {
    // Uses the stored world, not the current one, which may by now belong to another engine.
    if (world_) world_->Remove(*this);
}

void Collider::ShapeChanged() {
    // Without a record there is nothing to mark.
    if (record_) record_->world->MarkChanged(*record_, false);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The record's body is trusted only while needsResolve is clear; otherwise the parents are
    // searched afresh.
    if (record_ && !record_->needsResolve) return record_->body ? record_->body->rigidbody : nullptr;
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

}  // namespace sk
