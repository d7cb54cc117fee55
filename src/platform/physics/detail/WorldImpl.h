// The solver side of the physics world. Only sources in platform/physics include this header, so nothing
// else sees Bullet types.
//
// How the scene maps onto Bullet:
//   - a Rigidbody is one btRigidBody whose compound shape holds its solid colliders (its own and its
//     descendants'), posed relative to the body's object;
//   - a body's triggers share one more collision object, whose compound (with its own bounding-volume
//     tree) holds them all, so a plane with thousands of volumes is one entry in the broadphase and its
//     volumes are never tested against one another;
//   - every static collider and every static trigger has a collision object of its own;
//   - triggers never pair up inside the solver step (their mask matches no group); their overlaps come
//     from our own contact queries after the step, so events see the poses the step produced.
//
// Nothing is polled per collider: setters of shape fields and transform watchers put a changed collider
// on the world's change list, and a sync takes over only what is on it. Bodies (few, and the dynamic ones
// move every step anyway) are checked each sync.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/SerialList.h"

namespace sk {
class GameObject;
class PhysicsWorld;
}  // namespace sk

namespace sk::detail {

struct BodyRecord;
struct WorldImpl;

enum CollisionGroup : int {
    kGroupDynamic = 1,
    kGroupStatic = 2,
    kGroupKinematic = 4,
    kGroupTrigger = 64,
    kGroupQuery = 256,  // carried only by our own queries
    kGroupAll = -1,
};

// Stored as each Bullet object's user index; its user pointer is the matching record (the body's record
// for its trigger object).
enum ObjectKind : int { kObjectCollider = 1, kObjectBody = 2, kObjectBodyTriggers = 3 };

// What a collider's shape was built from; any difference means a rebuild.
struct ShapeParams {
    ColliderShape kind = ColliderShape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 1;
    uint64_t revision = 0;
    glm::vec3 scale{1.0f};
    bool operator==(const ShapeParams&) const = default;
};

constexpr uint64_t kStaleVersion = ~uint64_t{0};

struct ColliderRecord {
    Collider* collider = nullptr;
    WorldImpl* world = nullptr;
    const Transform* transform = nullptr;  // the collider's object's
    uint64_t serial = 0;
    size_t watchSlot = 0;  // its place in its transform's watch

    // On the world's change list (at `changeSlot`) until the next sync; `moved` when its pose may differ.
    bool queued = false;
    bool moved = false;
    size_t changeSlot = 0;

    ShapeParams params;
    bool built = false;  // shape made from `params` (null when the data was unusable)
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;  // Bullet reads the arrays below in place
    std::vector<float> vertexData;
    std::vector<int> indexData;
    std::vector<float> heightData;
    bool concave = false;
    btTransform shapeOffset = btTransform::getIdentity();  // the shape's centre in its object's frame

    BodyRecord* body = nullptr;  // the body it belongs to; null for static colliders
    bool needsResolve = true;    // which body it belongs to must be found again
    bool placed = false;
    bool placedAsTrigger = false;
    std::unique_ptr<btCollisionObject> object;  // static colliders and static triggers
    int childIndex = -1;                        // member: its place in the body's solid or trigger compound
    btTransform localToBody = btTransform::getIdentity();
};

// The colliders on one transform, and the watcher that queues them when code moves it or an ancestor.
struct TransformWatch final : TransformWatcher {
    void OnTransformChanged(Transform& watched, const Transform& origin) override;
    WorldImpl* world = nullptr;
    Transform* transform = nullptr;
    std::vector<ColliderRecord*> colliders;  // any order; each knows its slot
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    const Transform* transform = nullptr;  // the body's object's
    uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> members;  // placed colliders, creation order
    std::vector<ColliderRecord*> solids;   // compound child order
    bool inWorld = false;
    bool dirty = true;  // compound or kind must be rebuilt before the next use

    // The body's triggers: one collision object, moved with the body.
    std::unique_ptr<btCompoundShape> triggerCompound;
    std::unique_ptr<btCollisionObject> triggerObject;
    std::vector<ColliderRecord*> triggerChildren;  // compound child order
    bool triggersInWorld = false;
    bool triggersDirty = false;       // the trigger compound must be rebuilt before the next use
    bool triggerBoundsStale = false;  // a member moved within the compound
    bool kinematic = false;
    bool fresh = true;  // never posed yet
    float appliedMass = -1.0f;
    glm::vec3 scale{1.0f};
    uint64_t poseVersion = kStaleVersion;
};

using PairKey = std::pair<uint64_t, uint64_t>;  // collider serials, lower first
struct TriggerPair {
    Ref<Collider> lower, upper;
};

struct WorldImpl {
    explicit WorldImpl(PhysicsWorld& owner);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Registration (WorldRegistry.cpp).
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ForgetObject(const GameObject& object);
    BodyRecord* FindBody(const Collider& collider) const;
    void Watch(ColliderRecord& rec);
    void Unwatch(ColliderRecord& rec);
    void MarkChanged(ColliderRecord& rec, bool moved);
    void Unqueue(ColliderRecord& rec);
    static BodyRecord* RecordOf(const Rigidbody& rb) { return rb.record_; }
    static ColliderRecord* RecordOf(const Collider& c) { return c.record_; }

    // Taking over what code changed (WorldSync.cpp).
    void Sync();
    void SyncBody(BodyRecord& b);
    void SyncCollider(ColliderRecord& rec);
    void Resolve(ColliderRecord& rec);
    void Place(ColliderRecord& rec);
    void Unplace(ColliderRecord& rec);
    void UpdatePose(ColliderRecord& rec);
    void RebuildBody(BodyRecord& b);
    void RebuildTriggers(BodyRecord& b);
    void ApplyMass(BodyRecord& b);
    void MoveTriggers(BodyRecord& b);
    void TakeOutOfWorld(BodyRecord& b);
    void TakeTriggersOut(BodyRecord& b);
    void MarkMembersMoved(BodyRecord& b);

    // Stepping (BodyStep.cpp).
    void ApplyPushes(float dt);
    void WriteBack();

    // Trigger events (TriggerEvents.cpp).
    void ReportTriggers();
    void ForgetPairsOf(uint64_t serial);

    // Invariants of the records (WorldChecks.cpp); each is an SK_ASSERT, so they cost nothing unless
    // validation is built in.
    void CheckRecord(const ColliderRecord& rec) const;
    void CheckBody(const BodyRecord& b) const;
    void CheckAll() const;

    // Rays (RayQuery.cpp).
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      int layerMask);

    // The collider a contact or ray hit on `object` stands for; `childIndex` picks a compound member (-1
    // when the hit names a triangle of a concave member instead).
    static ColliderRecord* RecordOfHit(const btCollisionObject* object, int childIndex);

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Creation order. Not a flat list: nothing walks the colliders per step any more, while a big scene
    // removes thousands of them at once, each removal from the front of an array moving all the rest.
    std::map<uint64_t, std::unique_ptr<ColliderRecord>> colliders;
    SerialList<BodyRecord> bodies;
    std::vector<ColliderRecord*> triggers;  // placed static triggers, creation order
    std::unordered_map<const Transform*, std::unique_ptr<TransformWatch>> watches;
    std::vector<ColliderRecord*> changed;          // taken over at the next sync; null where a record left
    std::map<PairKey, TriggerPair> overlaps;       // trigger pairs seen at the last step
    std::unordered_set<uint64_t> leftSinceReport;  // colliders that left the world since the last report
    size_t triggerPairChecks = 0;                  // candidates the last trigger report looked at
};

// Shapes (ShapeBuilder.cpp).
ShapeParams ReadShapeParams(const Collider& collider, const glm::vec3& scale);
void BuildShape(ColliderRecord& rec);  // from rec.params; logs unusable data and leaves rec.shape null

uint64_t NextSerial();
// Logged once per process when components find no physics module to join.
void WarnNoPhysicsModule(const Component& component);

// Sum of the versions up the parent chain to the root. Versions only grow, so the sum changes whenever
// any transform on the way changes; bodies compare it at each sync to notice moves by code.
inline uint64_t ChainVersion(const Transform& t) {
    uint64_t sum = 0;
    for (const Transform* p = &t; p; p = p->Parent()) sum += p->Version() + 1;  // + 1: depth counts too
    return sum;
}
// World pose without scale.
btTransform PoseOf(const Transform& t);

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace sk::detail
