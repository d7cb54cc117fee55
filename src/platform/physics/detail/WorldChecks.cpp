// The records' bookkeeping, checked after each sync when validation is built in: back pointers agree, a
// collision object is in the solver's world exactly when its record says so, lists hold each record once.
#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

// Asserts that the collider and body records, the lists that point at them and the solver's world
// agree, without changing any of them. CheckAll runs CheckRecord on each collider and CheckBody on
// each body, then compares totals to catch leftovers that no single record would reveal. Compounds
// waiting for a rebuild are excused through their dirty flags. BySerial is the order that the
// member and static trigger lists share.
bool BySerial(const ColliderRecord* a, const ColliderRecord* b) {
    return a->serial < b->serial;
}

// Sorted by serial with no record twice, so a binary search finds each one.
bool StrictlyOrdered(const std::vector<ColliderRecord*>& list) {
    // Looks for a neighbouring pair that doesn't strictly rise, so equal serials fail too: 3, 5, 9
    // passes and 3, 5, 5 does not. An empty list passes.
    return std::adjacent_find(list.begin(), list.end(), [](const ColliderRecord* a, const ColliderRecord* b) {
               return !BySerial(a, b);
           }) == list.end();
}

// Needs a sorted list. The order is asserted only after the records are checked, so a misordered
// list may first show up here as a missing record.
bool Holds(const std::vector<ColliderRecord*>& sorted, const ColliderRecord* rec) {
    auto at = std::lower_bound(sorted.begin(), sorted.end(), rec, BySerial);
    return at != sorted.end() && *at == rec;
}

}  // namespace

void WorldImpl::CheckRecord(const ColliderRecord& rec) const {
    SK_ASSERT(rec.collider && rec.collider->record_ == &rec && rec.collider->world_ == &owner,
              "a collider record and its component point at each other");
    SK_ASSERT(rec.world == this, "a collider record knows its world");
    SK_ASSERT(rec.transform == &rec.collider->GetTransform(), "a collider record follows its object");
    SK_ASSERT(rec.serial == rec.collider->Serial(), "a collider record keeps its collider's serial");
    auto watch = watches.find(rec.transform);
    SK_ASSERT(watch != watches.end() && rec.transform->Watcher() == watch->second.get(),
              "a collider's transform is watched by this world");
    // Tests the iterator again because each assertion guards its own dereferences instead of
    // leaning on the one before; the slot is likewise range-checked before it is used.
    SK_ASSERT(watch != watches.end() && rec.watchSlot < watch->second->colliders.size() &&
                  watch->second->colliders[rec.watchSlot] == &rec,
              "a collider sits at its slot of its transform's watch");
    // Holds one way only: a record that isn't queued may keep an outdated `changeSlot`.
    SK_ASSERT(!rec.queued || (rec.changeSlot < changed.size() && changed[rec.changeSlot] == &rec),
              "a queued collider sits at its slot of the change list");
    SK_ASSERT(!rec.body || rec.body->rigidbody->record_ == rec.body, "a member's body is in the world");
    // An unplaced collider may still name a body, but it must have left nothing behind in the
    // solver, and the placement checks below don't apply to it.
    if (!rec.placed) {
        SK_ASSERT(!rec.object && rec.childIndex < 0, "an unplaced collider has no solver object");
        return;
    }
    SK_ASSERT(rec.shape, "a placed collider has a shape");
    if (!rec.body) {
        const btCollisionObject* o = rec.object.get();
        SK_ASSERT(o && o->getUserPointer() == &rec && o->getUserIndex() == kObjectCollider,
                  "a static collider has its own solver object");
        // Bullet stores each object's position in the world's array, with -1 for an object outside
        // it. Comparing the entry at that position also catches an index that is in range but
        // names another object.
        SK_ASSERT(o && o->getWorldArrayIndex() >= 0 &&
                      o->getWorldArrayIndex() < world.getNumCollisionObjects() &&
                      world.getCollisionObjectArray()[o->getWorldArrayIndex()] == o,
                  "a static collider's object is in the solver's world");
        // An equality, not an implication: a listed solid fails just as an unlisted trigger does.
        SK_ASSERT(rec.placedAsTrigger == Holds(triggers, &rec), "static triggers, and only they, are listed");
        return;
    }
    const BodyRecord& b = *rec.body;
    SK_ASSERT(!rec.object, "a member has no solver object of its own");
    SK_ASSERT(Holds(b.members, &rec), "a placed member is listed by its body");
    // `childIndex` counts within the list of the collider's own kind, so a body's first solid and
    // its first trigger both have index 0. While the matching dirty flag is set, the index may be
    // out of date and isn't checked.
    if (rec.placedAsTrigger) {
        SK_ASSERT(b.triggersDirty ||
                      (rec.childIndex >= 0 && rec.childIndex < static_cast<int>(b.triggerChildren.size()) &&
                       b.triggerChildren[rec.childIndex] == &rec),
                  "a body's trigger sits at its index of the trigger compound");
    } else {
        SK_ASSERT(b.dirty || (rec.childIndex >= 0 && rec.childIndex < static_cast<int>(b.solids.size()) &&
                              b.solids[rec.childIndex] == &rec),
                  "a body's solid sits at its index of the body's compound");
    }
}

void WorldImpl::CheckBody(const BodyRecord& b) const {
    SK_ASSERT(b.rigidbody && b.rigidbody->record_ == &b && b.rigidbody->world_ == &owner,
              "a body record and its component point at each other");
    SK_ASSERT(b.transform == &b.rigidbody->GetTransform(), "a body record follows its object");
    SK_ASSERT(b.body && b.body->getUserPointer() == &b, "a body's solver object names its record");
    SK_ASSERT(StrictlyOrdered(b.members), "a body lists each member once, in creation order");
    // Looks from the body to its members, where CheckRecord looks from the member to its body;
    // together they catch a member listed by the wrong body.
    for (const ColliderRecord* m : b.members)
        SK_ASSERT(m->body == &b && m->placed, "a body's members are placed and belong to it");
    // Counted from the members themselves, and what remains must be triggers: with 5 members of
    // which 3 are solid, the compound needs 3 children and the trigger list 2.
    const auto solidCount = static_cast<size_t>(std::count_if(
        b.members.begin(), b.members.end(), [](const ColliderRecord* m) { return !m->placedAsTrigger; }));
    SK_ASSERT(b.dirty || (b.solids.size() == solidCount &&
                          b.compound->getNumChildShapes() == static_cast<int>(solidCount)),
              "a built body's compound holds exactly its solid members");
    SK_ASSERT(!b.inWorld || (b.body->getWorldArrayIndex() >= 0 &&
                             world.getCollisionObjectArray()[b.body->getWorldArrayIndex()] == b.body.get()),
              "a body said to be in the solver's world is there");
    SK_ASSERT(b.triggersDirty || b.triggerChildren.size() == b.members.size() - solidCount,
              "a built trigger compound holds exactly the body's triggers");
    // Stricter than for the body: a trigger compound still waiting for its rebuild may not be in
    // the world at all.
    SK_ASSERT(
        !b.triggersInWorld ||
            (!b.triggersDirty && b.triggerObject &&
             b.triggerCompound->getNumChildShapes() == static_cast<int>(b.triggerChildren.size()) &&
             world.getCollisionObjectArray()[b.triggerObject->getWorldArrayIndex()] == b.triggerObject.get()),
        "a body's trigger object in the solver's world is built and there");
}

void WorldImpl::CheckAll() const {
#if defined(SKYLARK_VALIDATE)
    int expectedObjects = 0;
    for (const auto& [serial, rec] : colliders) {
        CheckRecord(*rec);
        // Members own no object, so only static colliders count here; a body adds up to two below.
        // Three static colliders and one body with solids and triggers in the world make 5.
        if (rec->object) ++expectedObjects;
    }
    for (const auto& b : bodies) {
        CheckBody(*b);
        expectedObjects += (b->inWorld ? 1 : 0) + (b->triggersInWorld ? 1 : 0);
    }
    // The checks above found each owned object at its own place, so a higher count means the world
    // holds an object whose record is gone or says it isn't there.
    SK_ASSERT(world.getNumCollisionObjects() == expectedObjects,
              "the solver's world holds exactly the objects the records own");
    SK_ASSERT(StrictlyOrdered(triggers), "static triggers are listed once each, in creation order");
    size_t watched = 0;
    for (const auto& [transform, watch] : watches) {
        // A watch has to go away with its last collider; an empty one fails here.
        SK_ASSERT(!watch->colliders.empty() && transform->Watcher() == watch.get(),
                  "a watch holds colliders and is its transform's watcher");
        watched += watch->colliders.size();
    }
    // CheckRecord has already found each record at its slot, so equal totals leave no room for a
    // stale or doubled entry in a watch.
    SK_ASSERT(watched == colliders.size(), "every collider record is watched once");
#endif
}

}  // namespace sk::detail
