// Base of every collider. A collider on an object with a Rigidbody, or below one, is part of that body;
// any other collider is static (it follows its transform when code moves it). Triggers take part in no
// collision: they report overlaps through OnTriggerEnter (the first step of an overlap) and OnTriggerStay
// (every later step), to every component of both colliders' objects and of the body objects they belong
// to (enabled or not, so a handler can wake a disabled one). Two static colliders never report.
// Shape fields may be changed at any time through their setters, which tell the physics; the next step (or
// ray) rebuilds that collider's shape, and leaves every unchanged one alone.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace sk {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRecord;
struct WorldImpl;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule, Mesh, HeightField };

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }

    virtual ColliderShape Shape() const = 0;
    // The body this collider belongs to: the nearest Rigidbody on its object or above, or nullptr.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Creation order of colliders; trigger events are delivered in this order.
    uint64_t Serial() const { return serial_; }

protected:
    // Every setter of a shape field calls this, so the world takes the collider up again at its next sync.
    void ShapeChanged();

private:
    friend struct detail::WorldImpl;
    bool isTrigger_ = false;
    uint64_t serial_;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace sk
