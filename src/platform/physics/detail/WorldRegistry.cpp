// Bodies and colliders joining and leaving the world.
#include <algorithm>
#include <atomic>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {

uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}


btTransform PoseOf(const Transform& t) {
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

WorldImpl::WorldImpl(PhysicsWorld& owner_)
    : owner(owner_), dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    // Gravity, drag and pushes are applied by us before each step, so the solver only sees velocities.
    world.setGravity(btVector3(0, 0, 0));
    // Static objects are re-bounded only when they move.
    world.setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
    for (auto& rec : colliders) {
        if (rec->object) world.removeCollisionObject(rec->object.get());
        rec->collider->world_ = nullptr;
        rec->collider->record_ = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->rigidbody->world_ = nullptr;
        b->rigidbody->record_ = nullptr;
    }
    colliders.Clear();
    bodies.Clear();
}

void WorldImpl::AddBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto b = std::make_unique<BodyRecord>();
    b->rigidbody = &rb;
    b->serial = rb.serial_;
    b->compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->compound.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(kObjectBody);
    b->body->setUserPointer(b.get());
    b->body->setFlags(0);  // no gyroscopic term: spin changes only through what game code applies
    b->body->setSleepingThresholds(0.0f, 0.0f);
    b->body->forceActivationState(DISABLE_DEACTIVATION);
    b->body->setLinearVelocity(ToBt(rb.velocity_));
    b->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    rb.world_ = &owner;
    rb.record_ = b.get();
    // Colliders at or below the body now belong to it.
    const Transform& root = rb.GetTransform();
    for (auto& rec : colliders) {
        if (rec->collider->GetTransform().IsChildOf(&root)) {
            rec->needsResolve = true;
            resolvePending = true;
        }
    }
    bodies.Insert(std::move(b));
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    const std::vector<ColliderRecord*> members = b->members;
    for (ColliderRecord* m : members) Unplace(*m);
    for (auto& rec : colliders) {
        if (rec->body != b) continue;
        rec->body = nullptr;
        rec->needsResolve = true;
        resolvePending = true;
    }
    TakeOutOfWorld(*b);
    rb.world_ = nullptr;
    rb.record_ = nullptr;
    const uint64_t serial = b->serial;
    bodies.Erase(serial);
}

void WorldImpl::AddCollider(Collider& collider) {
    if (collider.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &collider;
    rec->transform = &collider.GetTransform();
    rec->serial = collider.serial_;
    collider.world_ = &owner;
    collider.record_ = rec.get();
    resolvePending = true;
    colliders.Insert(std::move(rec));
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    Unplace(*rec);
    ForgetPairsOf(rec->serial);
    collider.world_ = nullptr;
    collider.record_ = nullptr;
    const uint64_t serial = rec->serial;
    colliders.Erase(serial);
}

void WorldImpl::ForgetObject(const GameObject& object) {
    std::vector<Collider*> doomedColliders;
    for (auto& rec : colliders)
        if (rec->collider->GetGameObject() == &object) doomedColliders.push_back(rec->collider);
    for (Collider* c : doomedColliders) RemoveCollider(*c);
    std::vector<Rigidbody*> doomedBodies;
    for (auto& b : bodies)
        if (b->rigidbody->GetGameObject() == &object) doomedBodies.push_back(b->rigidbody);
    for (Rigidbody* rb : doomedBodies) RemoveBody(*rb);
}

BodyRecord* WorldImpl::FindBody(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        for (const auto& c : t->Owner()->Components()) {
            const auto* rb = dynamic_cast<const Rigidbody*>(c.get());
            if (rb && rb->record_ && rb->world_ == &owner) return rb->record_;
        }
    }
    return nullptr;
}

ColliderRecord* WorldImpl::RecordOfHit(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kObjectCollider)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kObjectBody) return nullptr;
    const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()) && !b->solids[childIndex]->concave)
        return b->solids[childIndex];
    // Hits on a concave member report a triangle instead of the member; take the body's first one.
    for (ColliderRecord* m : b->solids)
        if (m->concave) return m;
    return b->solids.front();
}

}  // namespace sk::detail
