// Bodies and colliders joining and leaving the world.
#include <algorithm>
#include <atomic>

#include "platform/core/Assert.h"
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

namespace {
// Bullet's default pools hold 4096 contact manifolds and pair algorithms up front (about 4 MB); our worlds
// touch a few dozen pairs at once, and pairs past a pool are allocated one by one, so small ones do.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

WorldImpl::WorldImpl(PhysicsWorld& owner_)
    : owner(owner_),
      configuration(SmallPools()),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    // Gravity, drag and pushes are applied by us before each step, so the solver only sees velocities.
    world.setGravity(btVector3(0, 0, 0));
    // Static objects are re-bounded only when they move.
    world.setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
    for (auto& [serial, rec] : colliders) {
        if (rec->object) world.removeCollisionObject(rec->object.get());
        rec->collider->world_ = nullptr;
        rec->collider->record_ = nullptr;
    }
    for (auto& [transform, watch] : watches) watch->transform->SetWatcher(nullptr);
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        if (b->triggersInWorld) world.removeCollisionObject(b->triggerObject.get());
        b->rigidbody->world_ = nullptr;
        b->rigidbody->record_ = nullptr;
    }
    colliders.clear();
    bodies.Clear();
}

void TransformWatch::OnTransformChanged(Transform& watched, const Transform& origin) {
    for (ColliderRecord* rec : colliders) {
        // A member's place in its body changes only with what lies between the two; a move of the body
        // (or above it) is the body's own sync, which also catches a change of scale. This runs for every
        // member each time the solver writes its body's pose back, so the common case comes first.
        if (rec->body && !rec->needsResolve) {
            const Transform* bodyTransform = rec->body->transform;
            if (&origin == bodyTransform || (&origin != &watched && bodyTransform->IsChildOf(&origin)))
                continue;
        }
        world->MarkChanged(*rec, true);
    }
}

void WorldImpl::Watch(ColliderRecord& rec) {
    Transform& t = rec.collider->GetTransform();
    std::unique_ptr<TransformWatch>& watch = watches[&t];
    if (!watch) {
        SK_ASSERT(t.Watcher() == nullptr, "a transform has one watcher, and ours is made here");
        watch = std::make_unique<TransformWatch>();
        watch->world = this;
        watch->transform = &t;
        t.SetWatcher(watch.get());
    }
    rec.watchSlot = watch->colliders.size();
    watch->colliders.push_back(&rec);
}

void WorldImpl::Unwatch(ColliderRecord& rec) {
    auto at = watches.find(rec.transform);
    SK_ASSERT(at != watches.end(), "a collider in the world is watched");
    std::vector<ColliderRecord*>& list = at->second->colliders;
    SK_ASSERT(rec.watchSlot < list.size() && list[rec.watchSlot] == &rec, "a watch slot names its record");
    list[rec.watchSlot] = list.back();
    list[rec.watchSlot]->watchSlot = rec.watchSlot;
    list.pop_back();
    if (!list.empty()) return;
    at->second->transform->SetWatcher(nullptr);
    watches.erase(at);
}

void WorldImpl::MarkChanged(ColliderRecord& rec, bool moved) {
    rec.moved = rec.moved || moved;
    if (rec.queued) return;
    rec.queued = true;
    rec.changeSlot = changed.size();
    changed.push_back(&rec);
}

void WorldImpl::Unqueue(ColliderRecord& rec) {
    if (!rec.queued) return;
    SK_ASSERT(rec.changeSlot < changed.size() && changed[rec.changeSlot] == &rec,
              "a queued record sits at its change slot");
    changed[rec.changeSlot] = nullptr;
    rec.queued = false;
}

void WorldImpl::AddBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto b = std::make_unique<BodyRecord>();
    b->rigidbody = &rb;
    b->transform = &rb.GetTransform();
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
    for (auto& [serial, rec] : colliders) {
        if (rec->transform->IsChildOf(&root)) {
            rec->needsResolve = true;
            MarkChanged(*rec, true);
        }
    }
    bodies.Insert(std::move(b));
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    // Taken whole: unplacing members one by one from the list would cost its length for each.
    std::vector<ColliderRecord*> members;
    members.swap(b->members);
    for (ColliderRecord* m : members) Unplace(*m);
    for (auto& [serial, rec] : colliders) {
        if (rec->body != b) continue;
        rec->body = nullptr;
        rec->needsResolve = true;
        MarkChanged(*rec, true);
    }
    TakeOutOfWorld(*b);
    TakeTriggersOut(*b);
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
    rec->world = this;
    collider.world_ = &owner;
    collider.record_ = rec.get();
    Watch(*rec);
    MarkChanged(*rec, true);
    const uint64_t serial = rec->serial;
    colliders.emplace(serial, std::move(rec));
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    Unplace(*rec);
    Unqueue(*rec);
    Unwatch(*rec);
    ForgetPairsOf(rec->serial);
    collider.world_ = nullptr;
    collider.record_ = nullptr;
    const uint64_t serial = rec->serial;
    colliders.erase(serial);
}

void WorldImpl::ForgetObject(const GameObject& object) {
    // Only the object's own components: a scan of every record for each doomed object would make
    // unloading a big scene quadratic.
    for (const auto& component : object.Components()) {
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world_ == &owner) RemoveCollider(*c);
    }
    for (const auto& component : object.Components()) {
        if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->world_ == &owner) RemoveBody(*rb);
    }
    for (const auto& component : object.Components()) {
        SK_ASSERT(!dynamic_cast<const Collider*>(component.get()) ||
                      !static_cast<const Collider*>(component.get())->record_,
                  "a destroyed object leaves no collider record behind");
        SK_ASSERT(!dynamic_cast<const Rigidbody*>(component.get()) ||
                      !static_cast<const Rigidbody*>(component.get())->record_,
                  "a destroyed object leaves no body record behind");
    }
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

namespace {

ColliderRecord* MemberOfHit(const std::vector<ColliderRecord*>& children, int childIndex) {
    if (children.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size()) && !children[childIndex]->concave)
        return children[childIndex];
    // Hits on a concave member report a triangle instead of the member; take the first concave one.
    for (ColliderRecord* m : children)
        if (m->concave) return m;
    return children.front();
}

}  // namespace

ColliderRecord* WorldImpl::RecordOfHit(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case kObjectCollider:
            return static_cast<ColliderRecord*>(object->getUserPointer());
        case kObjectBody:
            return MemberOfHit(static_cast<const BodyRecord*>(object->getUserPointer())->solids, childIndex);
        case kObjectBodyTriggers:
            return MemberOfHit(static_cast<const BodyRecord*>(object->getUserPointer())->triggerChildren,
                               childIndex);
        default:
            return nullptr;
    }
}

}  // namespace sk::detail
