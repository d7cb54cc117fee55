// A body moved by the physics: add it to an object, give the object (or its children) colliders, and push
// it with forces. The fields below may be changed at any time; the next physics step picks them up.
//
//   auto* body = plane->AddComponent<sk::Rigidbody>();
//   body->mass = 2.0f;
//   body->useGravity = false;
//   body->SetConstraints(sk::RigidbodyConstraints::FreezeRotationX |
//   sk::RigidbodyConstraints::FreezeRotationZ); body->AddRelativeForce({0, 0, thrust});   // integrated at
//   the next physics step
//
// Pushes added between two physics steps add up and are all applied at the next step, then cleared; a
// frame without a step carries its pushes into the following frame. The centre of mass is the object's
// origin. Bodies never sleep.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace sk {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
struct WorldImpl;
}  // namespace detail

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    // Each step the velocity is multiplied by max(0, 1 - drag * dt); the same for the angular velocity.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Kinematic bodies ignore forces and follow their transform; dynamic bodies push against them.
    bool isKinematic = false;

    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    // World-space velocity in units per second; angular velocity in radians per second about world axes.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // The body's pose is its object's world pose; setting it moves the object, and the body follows
    // (keeping its velocity) at the next step.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    glm::vec3 WorldCenterOfMass() const { return Position(); }

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // `force` in the body's own axes.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force itself plus the torque it has about the centre of mass.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // Pushes away from `centre` with strength * (1 - distance / radius); nothing at or beyond `radius`.
    // A centre at the body's own centre pushes straight up with the full strength.
    void AddExplosionForce(float strength, const glm::vec3& centre, float radius,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    uint64_t Serial() const { return serial_; }

private:
    friend struct detail::WorldImpl;

    // Velocity changes owed to the next step, split by how they scale.
    struct Pushes {
        glm::vec3 force{0.0f}, acceleration{0.0f}, impulse{0.0f}, velocityChange{0.0f};
        glm::vec3 torque{0.0f}, angularAcceleration{0.0f}, angularImpulse{0.0f}, angularVelocityChange{0.0f};
    };

    uint64_t serial_;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Pushes pushes_;
    // Kept while the body is not in a world, and handed to it when it joins.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    PhysicsWorld* world_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace sk
