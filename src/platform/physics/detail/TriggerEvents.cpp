// Trigger overlaps, found after each step by contact queries (never inside solver callbacks), then
// delivered in collider creation order: OnTriggerEnter the first step a pair overlaps, OnTriggerStay every
// step after. A pair is forgotten when either collider leaves the world, so it enters again when it
// comes back.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* self_, const BodyRecord* ownBody_)
        : self(self_), ownBody(ownBody_) {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupAll;
    }

    // Volumes of one body never trigger each other or the body itself: leave them out before the narrow
    // phase, which would otherwise test a plane's overlapping volumes against one another every step.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self) return false;
        if (!ownBody) return true;
        if (object == ownBody->body.get()) return false;
        if (object->getUserIndex() == kObjectCollider)
            return static_cast<const ColliderRecord*>(object->getUserPointer())->body != ownBody;
        return true;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0.0f) return 0.0f;  // near, not touching
        const bool aIsSelf = a->getCollisionObject() == self;
        ColliderRecord* other = WorldImpl::RecordOfHit(
            aIsSelf ? b->getCollisionObject() : a->getCollisionObject(), aIsSelf ? indexB : indexA);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0.0f;
    }

    const btCollisionObject* self;
    const BodyRecord* ownBody;
    std::vector<ColliderRecord*> found;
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
    for (ColliderRecord* rec : triggers) {
        if (!rec->object) continue;
        OverlapCollector collector(rec->object.get(), rec->body);
        world.contactTest(rec->object.get(), collector);
        for (ColliderRecord* other : collector.found) {
            if (other == rec) continue;
            if (rec->body ? rec->body == other->body : !other->body) continue;  // same body, or both static
            const bool lowerFirst = rec->serial < other->serial;
            const PairKey key =
                lowerFirst ? PairKey{rec->serial, other->serial} : PairKey{other->serial, rec->serial};
            ColliderRecord* lower = lowerFirst ? rec : other;
            ColliderRecord* upper = lowerFirst ? other : rec;
            now.try_emplace(key, TriggerPair{lower->collider, upper->collider});
        }
    }
    std::vector<std::pair<TriggerPair, bool>> events;
    events.reserve(now.size());
    for (const auto& [key, pair] : now) events.push_back({pair, overlaps.find(key) == overlaps.end()});
    overlaps = std::move(now);

    for (const auto& [pair, enter] : events) {
        Collider* lower = pair.lower.Get();
        Collider* upper = pair.upper.Get();
        if (!StillThere(lower) || !StillThere(upper)) continue;
        Notify(*lower, *upper, enter);
        if (StillThere(lower) && StillThere(upper)) Notify(*upper, *lower, enter);
    }
}

void WorldImpl::ForgetPairsOf(uint64_t serial) {
    std::erase_if(overlaps, [serial](const auto& entry) {
        return entry.first.first == serial || entry.first.second == serial;
    });
}

}  // namespace sk::detail
