/*
 * Gives game code a handle on a Bullet body that exists only while the component has a record in a
 * world. Velocities are read from that body when there is one and from the stored fields
 * otherwise. Forces and torques are only summed here, by mode; WorldImpl::ApplyPushes turns the
 * sums into velocity at the next step and clears them. Position and rotation go through the
 * object's transform, not the Bullet body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk {

Rigidbody::Rigidbody() : serial_(detail::NextSerial()) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
    SK_ASSERT(!record_, "no body record outlives its rigid body");
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Add(*this);
    else
        detail::WarnNoPhysicsModule(*this);
}

void Rigidbody::OnDisable() {
    if (!world_) return;
    // Both velocities must be saved before Remove, while the record still gives access to the
    // Bullet body; they are what Velocity() returns afterwards.
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    world_->Remove(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    return record_ ? detail::ToGlm(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    // Written to the Bullet body too, so Velocity() returns the new value at once, without waiting
    // for a step.
    if (record_) record_->body->setLinearVelocity(detail::ToBt(velocity));
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return record_ ? detail::ToGlm(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (record_) record_->body->setAngularVelocity(detail::ToBt(radiansPerSecond));
}

glm::vec3 Rigidbody::Position() const {
    return GetTransform().Position();
}
glm::quat Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}
void Rigidbody::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}
void Rigidbody::SetRotation(const glm::quat& rotation) {
    GetTransform().SetRotation(rotation);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Each mode has its own sum because mass and dt enter only at the step. For a mass of 2 and a
    // step of 0.02 s, a Force of 10 adds 0.1 to the velocity and an Impulse of 10 adds 5.
    switch (mode) {
        case ForceMode::Force:
            pushes_.force += force;
            break;
        case ForceMode::Acceleration:
            pushes_.acceleration += force;
            break;
        case ForceMode::Impulse:
            pushes_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            pushes_.velocityChange += force;
            break;
    }
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Rotated now, so turning the object before the next step does not turn this push.
    AddForce(GetTransform().Rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pushes_.torque += torque;
            break;
        case ForceMode::Acceleration:
            pushes_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            pushes_.angularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            pushes_.angularVelocityChange += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(GetTransform().Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm comes first in the cross product, which sets the sense of the turn: a force of
    // 10 along z, applied 2 units out on x, gives a torque of -20 about y.
    AddTorque(glm::cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float strength, const glm::vec3& centre, float radius, ForceMode mode) {
    const glm::vec3 away = WorldCenterOfMass() - centre;
    const float distance = glm::length(away);
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones,
    // before the division by radius.
    if (!(radius > 0.0f) || distance >= radius) return;
    // Too close to the centre there is no usable direction, and dividing by the distance could
    // give NaN.
    const glm::vec3 direction = distance > 1e-5f ? away / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    // Falls off linearly: strength 10 and radius 4 at distance 1 push with 7.5.
    AddForce(direction * (strength * (1.0f - distance / radius)), mode);
}

}  // namespace sk
