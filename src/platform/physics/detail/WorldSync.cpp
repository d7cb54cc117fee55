// Before each step (and each query) the world takes over what code changed since it last looked: the
// colliders on the change list (joined, re-shaped, switched between solid and trigger, or moved by code),
// and for every body its kinematic switch, mass and pose.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

// The pose of `child` in the unscaled frame of `parent`.
btTransform Relative(const Transform& parent, const Transform& child) {
    return PoseOf(parent).inverseTimes(PoseOf(child));
}

void InsertBySerial(std::vector<ColliderRecord*>& list, ColliderRecord* rec) {
    auto at = std::lower_bound(
        list.begin(), list.end(), rec,
        [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    list.insert(at, rec);
}

}  // namespace

void WorldImpl::Sync() {
    for (auto& b : bodies) SyncBody(*b);
    if (!changed.empty()) {
        std::vector<ColliderRecord*> batch;
        batch.swap(changed);
        std::erase(batch, nullptr);
        // Creation order, as if every collider had been looked at: the solver sees the same world either way.
        std::sort(batch.begin(), batch.end(),
                  [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
        for (ColliderRecord* rec : batch) {
            rec->queued = false;
            SyncCollider(*rec);
        }
    }
    for (auto& b : bodies) {
        if (b->dirty) RebuildBody(*b);
        if (b->triggersDirty) {
            RebuildTriggers(*b);
        } else if (b->triggerBoundsStale) {
            b->triggerBoundsStale = false;
            b->triggerCompound->recalculateLocalAabb();
            if (b->triggersInWorld) world.updateSingleAabb(b->triggerObject.get());
        }
    }
    CheckAll();
}

void WorldImpl::SyncBody(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    if (rb.isKinematic != b.kinematic && !b.dirty) {
        TakeOutOfWorld(b);
        b.dirty = true;
    }
    if (!b.dirty && rb.mass != b.appliedMass) ApplyMass(b);

    const Transform& t = rb.GetTransform();
    const uint64_t version = ChainVersion(t);
    if (version == b.poseVersion) return;
    b.poseVersion = version;
    const glm::vec3 scale = t.LossyScale();
    if (scale != b.scale) {
        b.scale = scale;
        MarkMembersMoved(b);  // re-read their scaled shapes
    }
    const btTransform pose = PoseOf(t);
    b.body->setWorldTransform(pose);
    // A kinematic body's velocity comes from the distance between its last two poses, so only a dynamic
    // (or a newly made) body forgets where it was.
    if (!rb.isKinematic || b.fresh) b.body->setInterpolationWorldTransform(pose);
    b.fresh = false;
    b.body->updateInertiaTensor();
    if (b.inWorld) world.updateSingleAabb(b.body.get());
    MoveTriggers(b);
}

void WorldImpl::MarkMembersMoved(BodyRecord& b) {
    for (ColliderRecord* m : b.members) MarkChanged(*m, true);
}

void WorldImpl::Resolve(ColliderRecord& rec) {
    rec.needsResolve = false;
    BodyRecord* found = FindBody(*rec.collider);
    if (found == rec.body) return;
    Unplace(rec);
    rec.body = found;
    rec.moved = true;
}

void WorldImpl::SyncCollider(ColliderRecord& rec) {
    Collider& c = *rec.collider;
    // Re-parenting shows up as a move: check which body (if any) it belongs to now.
    if (rec.moved || rec.needsResolve) Resolve(rec);
    const bool moved = rec.moved;
    rec.moved = false;
    const Transform& t = *rec.transform;
    const ShapeParams params = ReadShapeParams(c, moved || !rec.built ? t.LossyScale() : rec.params.scale);
    if (!rec.built || !(params == rec.params)) {
        Unplace(rec);
        rec.params = params;
        BuildShape(rec);
    } else if (rec.placed && rec.placedAsTrigger != c.IsTrigger()) {
        Unplace(rec);
    }
    if (!rec.placed)
        Place(rec);
    else if (moved)
        UpdatePose(rec);
}

void WorldImpl::Place(ColliderRecord& rec) {
    if (!rec.shape) return;
    Collider& c = *rec.collider;
    const Transform& t = *rec.transform;
    rec.placedAsTrigger = c.IsTrigger();
    rec.placed = true;
    if (rec.body) {
        BodyRecord& b = *rec.body;
        rec.localToBody = Relative(b.rigidbody->GetTransform(), t) * rec.shapeOffset;
        InsertBySerial(b.members, &rec);
        if (rec.placedAsTrigger) {
            TakeTriggersOut(b);
            b.triggersDirty = true;
        } else {
            TakeOutOfWorld(b);
            b.dirty = true;
        }
        return;
    }
    if (rec.placedAsTrigger) InsertBySerial(triggers, &rec);
    rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *rec.object;
    o.setCollisionShape(rec.shape.get());
    o.setUserIndex(kObjectCollider);
    o.setUserPointer(&rec);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.placedAsTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.forceActivationState(ISLAND_SLEEPING);  // re-bounded only when it moves
    o.setWorldTransform(PoseOf(t) * rec.shapeOffset);
    if (rec.placedAsTrigger)
        world.addCollisionObject(&o, kGroupTrigger, kGroupQuery);
    else
        world.addCollisionObject(&o, kGroupStatic, kGroupAll ^ kGroupStatic);
}

void WorldImpl::Unplace(ColliderRecord& rec) {
    if (!rec.placed) return;
    rec.placed = false;
    if (rec.object) {
        if (rec.placedAsTrigger) std::erase(triggers, &rec);
        world.removeCollisionObject(rec.object.get());
        rec.object.reset();
    }
    if (rec.body) {
        // The compound still points at this shape: keep it out of the world until rebuilt.
        BodyRecord& b = *rec.body;
        std::erase(b.members, &rec);
        if (rec.placedAsTrigger) {
            TakeTriggersOut(b);
            b.triggersDirty = true;
        } else {
            TakeOutOfWorld(b);
            b.dirty = true;
        }
    }
    rec.childIndex = -1;
}

void WorldImpl::UpdatePose(ColliderRecord& rec) {
    const Transform& t = *rec.transform;
    if (!rec.body) {
        rec.object->setWorldTransform(PoseOf(t) * rec.shapeOffset);
        world.updateSingleAabb(rec.object.get());
        return;
    }
    BodyRecord& b = *rec.body;
    rec.localToBody = Relative(b.rigidbody->GetTransform(), t) * rec.shapeOffset;
    if (rec.childIndex < 0) return;  // its compound is rebuilt anyway
    if (rec.placedAsTrigger) {
        if (b.triggersDirty) return;
        // The compound's bounds are gathered once for all moved members, at the end of the sync.
        b.triggerCompound->updateChildTransform(rec.childIndex, rec.localToBody, false);
        b.triggerBoundsStale = true;
    } else if (!b.dirty) {
        b.compound->updateChildTransform(rec.childIndex, rec.localToBody, true);
        if (b.inWorld) world.updateSingleAabb(b.body.get());
        b.appliedMass = -1.0f;  // the inertia follows the new layout
    }
}

void WorldImpl::TakeOutOfWorld(BodyRecord& b) {
    if (!b.inWorld) return;
    world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void WorldImpl::TakeTriggersOut(BodyRecord& b) {
    if (!b.triggersInWorld) return;
    world.removeCollisionObject(b.triggerObject.get());
    b.triggersInWorld = false;
}

void WorldImpl::RebuildBody(BodyRecord& b) {
    TakeOutOfWorld(b);
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.members.size()));
    b.solids.clear();
    for (ColliderRecord* m : b.members) {
        if (m->placedAsTrigger || !m->shape) continue;
        m->childIndex = static_cast<int>(b.solids.size());
        compound->addChildShape(m->localToBody, m->shape.get());
        b.solids.push_back(m);
    }
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.kinematic = b.rigidbody->isKinematic;
    ApplyMass(b);
    if (b.kinematic)
        world.addRigidBody(b.body.get(), kGroupKinematic, kGroupAll & ~(kGroupStatic | kGroupKinematic));
    else
        world.addRigidBody(b.body.get(), kGroupDynamic, kGroupAll);
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    b.inWorld = true;
    b.dirty = false;
}

void WorldImpl::RebuildTriggers(BodyRecord& b) {
    TakeTriggersOut(b);
    b.triggersDirty = false;
    b.triggerBoundsStale = false;
    b.triggerChildren.clear();
    for (ColliderRecord* m : b.members)
        if (m->placedAsTrigger) b.triggerChildren.push_back(m);
    if (b.triggerChildren.empty()) {
        b.triggerObject.reset();
        b.triggerCompound.reset();
        return;
    }
    // With its own tree, a query touches only the volumes near what it tests, however many there are.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.triggerChildren.size()));
    for (size_t i = 0; i < b.triggerChildren.size(); ++i) {
        ColliderRecord* m = b.triggerChildren[i];
        m->childIndex = static_cast<int>(i);
        compound->addChildShape(m->localToBody, m->shape.get());
    }
    if (!b.triggerObject) {
        b.triggerObject = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *b.triggerObject;
        o.setUserIndex(kObjectBodyTriggers);
        o.setUserPointer(&b);
        o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Awake, like its body: the solver makes no contacts between two sleeping objects, and every static
        // collider sleeps.
        o.forceActivationState(DISABLE_DEACTIVATION);
    }
    b.triggerObject->setCollisionShape(compound.get());
    b.triggerCompound = std::move(compound);
    b.triggerObject->setWorldTransform(b.body->getWorldTransform());
    world.addCollisionObject(b.triggerObject.get(), kGroupTrigger, kGroupQuery);
    b.triggersInWorld = true;
}

void WorldImpl::ApplyMass(BodyRecord& b) {
    btRigidBody& body = *b.body;
    const Rigidbody& rb = *b.rigidbody;
    if (b.kinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::max(rb.mass, 1e-6f);
        btVector3 inertia(0, 0, 0);
        if (!b.solids.empty()) b.compound->calculateLocalInertia(mass, inertia);
        // A body without solid colliders turns like a ball half a unit across.
        for (int i = 0; i < 3; ++i)
            if (!(inertia[i] > 0.0f)) inertia[i] = 0.1f * mass;
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                            btCollisionObject::CF_KINEMATIC_OBJECT));
    }
    body.updateInertiaTensor();
    b.appliedMass = rb.mass;
}

void WorldImpl::MoveTriggers(BodyRecord& b) {
    if (!b.triggersInWorld) return;
    b.triggerObject->setWorldTransform(b.body->getWorldTransform());
    world.updateSingleAabb(b.triggerObject.get());
}

}  // namespace sk::detail
