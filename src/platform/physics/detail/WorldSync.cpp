// Before each step (and each query) the world takes over what code changed since it last looked: bodies and
// colliders that joined or left, shape fields, kinematic switches, mass, and transforms moved by code.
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
    if (resolvePending) {
        resolvePending = false;
        for (auto& rec : colliders)
            if (rec->needsResolve) Resolve(*rec);
    }
    for (auto& b : bodies) SyncBody(*b);
    for (auto& rec : colliders) SyncCollider(*rec);
    for (auto& b : bodies)
        if (b->dirty) RebuildBody(*b);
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
        for (ColliderRecord* m : b.members) m->poseVersion = kStaleVersion;  // re-read their scaled shapes
    }
    const btTransform pose = PoseOf(t);
    b.body->setWorldTransform(pose);
    // A kinematic body's velocity comes from the distance between its last two poses, so only a dynamic
    // (or a newly made) body forgets where it was.
    if (!rb.isKinematic || b.fresh) b.body->setInterpolationWorldTransform(pose);
    b.fresh = false;
    b.body->updateInertiaTensor();
    if (b.inWorld) world.updateSingleAabb(b.body.get());
    MoveTriggers(b, true);
}

void WorldImpl::Resolve(ColliderRecord& rec) {
    rec.needsResolve = false;
    BodyRecord* found = FindBody(*rec.collider);
    if (found == rec.body) return;
    Unplace(rec);
    rec.body = found;
    rec.poseVersion = kStaleVersion;
}

void WorldImpl::SyncCollider(ColliderRecord& rec) {
    Collider& c = *rec.collider;
    if (rec.needsResolve) Resolve(rec);
    const Transform& t = *rec.transform;
    const Transform* bodyTransform = rec.body ? &rec.body->rigidbody->GetTransform() : nullptr;
    uint64_t version = ChainVersion(t, bodyTransform);
    const bool moved = version != rec.poseVersion;
    const bool settled = rec.built && (rec.placed || !rec.shape) && rec.placedAsTrigger == c.isTrigger;
    if (!moved && settled && SameShapeFields(c, rec.params)) return;  // the common case: nothing changed

    if (moved) {
        // Re-parenting shows up as a move: check which body (if any) it belongs to now.
        Resolve(rec);
        version = ChainVersion(t, rec.body ? &rec.body->rigidbody->GetTransform() : nullptr);
    }
    const ShapeParams params = ReadShapeParams(c, moved || !rec.built ? t.LossyScale() : rec.params.scale);
    if (!rec.built || !(params == rec.params)) {
        Unplace(rec);
        rec.params = params;
        BuildShape(rec);
    } else if (rec.placed && rec.placedAsTrigger != c.isTrigger) {
        Unplace(rec);
    }
    if (!rec.placed)
        Place(rec);
    else if (moved)
        UpdatePose(rec);
    rec.poseVersion = version;
}

void WorldImpl::Place(ColliderRecord& rec) {
    if (!rec.shape) return;
    Collider& c = *rec.collider;
    const Transform& t = *rec.transform;
    rec.placedAsTrigger = c.isTrigger;
    rec.placed = true;
    if (rec.body) {
        BodyRecord& b = *rec.body;
        rec.localToBody = Relative(b.rigidbody->GetTransform(), t) * rec.shapeOffset;
        InsertBySerial(b.members, &rec);
        if (!rec.placedAsTrigger) {
            TakeOutOfWorld(b);
            b.dirty = true;
            return;
        }
    }
    if (rec.placedAsTrigger) InsertBySerial(triggers, &rec);
    rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *rec.object;
    o.setCollisionShape(rec.shape.get());
    o.setUserIndex(kObjectCollider);
    o.setUserPointer(&rec);
    int flags = 0;
    if (rec.placedAsTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!rec.body) flags |= btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    if (rec.body) {
        o.forceActivationState(DISABLE_DEACTIVATION);  // re-bounded after every step with its body
        o.setWorldTransform(rec.body->body->getWorldTransform() * rec.localToBody);
    } else {
        o.forceActivationState(ISLAND_SLEEPING);  // re-bounded only when it moves
        o.setWorldTransform(PoseOf(t) * rec.shapeOffset);
    }
    if (rec.placedAsTrigger)
        world.addCollisionObject(&o, kGroupTrigger, kGroupQuery);
    else
        world.addCollisionObject(&o, kGroupStatic, kGroupAll ^ kGroupStatic);
}

void WorldImpl::Unplace(ColliderRecord& rec) {
    if (!rec.placed) return;
    rec.placed = false;
    if (rec.placedAsTrigger) std::erase(triggers, &rec);
    if (rec.object) {
        world.removeCollisionObject(rec.object.get());
        rec.object.reset();
    }
    if (rec.body) {
        BodyRecord& b = *rec.body;
        std::erase(b.members, &rec);
        if (!rec.placedAsTrigger) {
            // The compound still points at this shape: keep the body out of the world until rebuilt.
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
    if (rec.placedAsTrigger) {
        rec.object->setWorldTransform(b.body->getWorldTransform() * rec.localToBody);
        world.updateSingleAabb(rec.object.get());
    } else if (!b.dirty && rec.childIndex >= 0) {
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

void WorldImpl::MoveTriggers(BodyRecord& b, bool updateBounds) {
    const btTransform& pose = b.body->getWorldTransform();
    for (ColliderRecord* m : b.members) {
        if (!m->placedAsTrigger || !m->object) continue;
        m->object->setWorldTransform(pose * m->localToBody);
        if (updateBounds) world.updateSingleAabb(m->object.get());
    }
}

}  // namespace sk::detail
