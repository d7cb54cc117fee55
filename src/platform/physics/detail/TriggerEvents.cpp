// Trigger overlaps, found after each step by contact queries (never inside solver callbacks): one per
// static trigger and one per body for all its triggers together. Then delivered in collider creation
// order: OnTriggerEnter the first step a pair overlaps, OnTriggerStay every step after. A pair is
// forgotten when either collider leaves the world, so it enters again when it comes back.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

// What one query object touches: a static trigger, or all of a body's triggers at once.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* self_, const BodyRecord* ownBody_, size_t& checks_)
        : self(self_), ownBody(ownBody_), checks(checks_) {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupAll;
    }

    // A body's triggers never meet the body itself; its solids are in its own compound, its triggers in
    // the query object, so the broadphase hands over only other objects. A static trigger never reports
    // static colliders, so it is not tested against them: a wide volume over the ground would otherwise
    // walk every triangle under it on every step.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ++checks;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!ownBody && object->isStaticObject()) return false;
        return object != self && !(ownBody && object == ownBody->body.get());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override {
        if (point.getDistance() > 0.0f) return 0.0f;  // near, not touching
        const bool aIsSelf = a->getCollisionObject() == self;
        // A compound member is named by its index with no part; a concave shape names a triangle instead.
        const int childA = partA < 0 ? indexA : -1, childB = partB < 0 ? indexB : -1;
        ColliderRecord* mine = WorldImpl::RecordOfHit(self, aIsSelf ? childA : childB);
        ColliderRecord* other = WorldImpl::RecordOfHit(
            aIsSelf ? b->getCollisionObject() : a->getCollisionObject(), aIsSelf ? childB : childA);
        if (mine && other) found.emplace_back(mine, other);
        return 0.0f;
    }

    const btCollisionObject* self;
    const BodyRecord* ownBody;
    size_t& checks;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> found;  // one per contact point
};

bool StillThere(const Collider* c) {
    return c && WorldImpl::RecordOf(*c) && c->IsActiveAndEnabled();
}

// Tells `self`'s object, and its body's object when that is another one, that it touches `other`.
void Notify(Collider& self, Collider& other, bool enter) {
    GameObject* objects[2] = {self.GetGameObject(), nullptr};
    if (Rigidbody* rb = self.AttachedRigidbody(); rb && rb->GetGameObject() != objects[0])
        objects[1] = rb->GetGameObject();
    for (GameObject* object : objects) {
        if (!object || !object->ActiveInHierarchy()) continue;
        for (Component* c : object->GetComponents<Component>()) {
            if (!StillThere(&self) || !StillThere(&other)) return;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerStay(other);
        }
    }
}

}  // namespace

void WorldImpl::ReportTriggers() {
    std::map<PairKey, TriggerPair> now;
    triggerPairChecks = 0;
    const auto collect = [&](btCollisionObject* self, const BodyRecord* ownBody) {
        OverlapCollector collector(self, ownBody, triggerPairChecks);
        world.contactTest(self, collector);
        for (const auto& [mine, other] : collector.found) {
            if (mine == other) continue;
            if (mine->body ? mine->body == other->body : !other->body) continue;  // same body, or both static
            const bool lowerFirst = mine->serial < other->serial;
            const PairKey key =
                lowerFirst ? PairKey{mine->serial, other->serial} : PairKey{other->serial, mine->serial};
            ColliderRecord* lower = lowerFirst ? mine : other;
            ColliderRecord* upper = lowerFirst ? other : mine;
            now.try_emplace(key, TriggerPair{lower->collider, upper->collider});
        }
    };
    for (auto& b : bodies)
        if (b->triggersInWorld) collect(b->triggerObject.get(), b.get());
    for (ColliderRecord* rec : triggers) collect(rec->object.get(), nullptr);

    std::vector<std::pair<TriggerPair, bool>> events;
    events.reserve(now.size());
    for (const auto& [key, pair] : now) {
        const bool left = leftSinceReport.count(key.first) || leftSinceReport.count(key.second);
        events.push_back({pair, left || overlaps.find(key) == overlaps.end()});
    }
    overlaps = std::move(now);
    if (!leftSinceReport.empty()) leftSinceReport.clear();

    for (const auto& [pair, enter] : events) {
        Collider* lower = pair.lower.Get();
        Collider* upper = pair.upper.Get();
        if (!StillThere(lower) || !StillThere(upper)) continue;
        Notify(*lower, *upper, enter);
        if (StillThere(lower) && StillThere(upper)) Notify(*upper, *lower, enter);
    }
}

// Noted rather than erased: sweeping every pair for each collider that leaves would make taking a body
// with many touching volumes out of the world quadratic.
void WorldImpl::ForgetPairsOf(uint64_t serial) {
    leftSinceReport.insert(serial);
}

}  // namespace sk::detail
