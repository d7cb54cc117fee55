// Ray casts: the nearest hit that passes the layer mask, skipping layer 2, disabled colliders and (when
// switched off) triggers. A body's members are filtered one by one, so a ray can pass one member of a
// body and hit another.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

// Rays are cut off here when asked for an unlimited length; further than any level reaches.
constexpr float kLongestRay = 1.0e6f;

struct NearestHit : btCollisionWorld::RayResultCallback {
    NearestHit(int layerMask_, bool hitTriggers_)
        : layerMask(static_cast<unsigned>(layerMask_)), hitTriggers(hitTriggers_) {
        m_collisionFilterGroup = kGroupQuery;
        m_collisionFilterMask = kGroupAll;
    }

    bool Accepts(const ColliderRecord& rec) const {
        if (rec.placedAsTrigger && !hitTriggers) return false;
        const int layer = rec.collider->GetGameObject()->Layer();
        if (layer == PhysicsWorld::kIgnoreRaycastLayer || layer < 0 || layer > 31) return false;
        return ((layerMask >> layer) & 1u) != 0 && rec.collider->IsActiveAndEnabled();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        switch (object->getUserIndex()) {
            case kObjectCollider:
                return Accepts(*static_cast<const ColliderRecord*>(object->getUserPointer()));
            case kObjectBody:
                return true;  // members are checked as they are hit
            case kObjectBodyTriggers:
                return hitTriggers;
            default:
                return false;
        }
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Compound members report their index as the triangle index with no part; concave shapes report a
        // part and triangle of their own.
        const auto* info = result.m_localShapeInfo;
        const int child = info && info->m_shapePart < 0 ? info->m_triangleIndex : -1;
        ColliderRecord* rec = WorldImpl::RecordOfHit(result.m_collisionObject, child);
        if (!rec || !Accepts(*rec)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hit = rec;
        return result.m_hitFraction;
    }

    unsigned layerMask;
    bool hitTriggers;
    ColliderRecord* hit = nullptr;
    btVector3 normal{0, 0, 0};
};

}  // namespace

std::optional<RaycastHit> WorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, int layerMask) {
    const float length = glm::length(direction);
    if (!(length > 1e-8f) || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    const float reach = std::min(maxDistance, kLongestRay);
    Sync();
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
    NearestHit nearest(layerMask, queriesHitTriggers);
    world.rayTest(from, to, nearest);
    if (!nearest.hit) return std::nullopt;
    RaycastHit hit;
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    const float normalLength = nearest.normal.length();
    hit.normal = normalLength > 0.0f ? ToGlm(nearest.normal / normalLength) : -unit;
    hit.collider = nearest.hit->collider;
    hit.rigidbody = nearest.hit->body ? nearest.hit->body->rigidbody : nullptr;
    return hit;
}

}  // namespace sk::detail
