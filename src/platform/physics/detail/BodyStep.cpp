// What happens to each dynamic body around the solver step: pushes, gravity and drag go in as velocity
// before it (so drag is exactly v *= 1 - drag * dt and freezes hold), poses come out after it.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

btVector3 LinearFactor(RigidbodyConstraints c) {
    return btVector3(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    return btVector3(HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                     HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

float DragFactor(float drag, float dt) {
    return std::max(0.0f, 1.0f - drag * dt);
}

}  // namespace

void WorldImpl::ApplyPushes(float dt) {
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        const Rigidbody::Pushes pushes = rb.pushes_;
        rb.pushes_ = Rigidbody::Pushes{};
        if (!b->inWorld || b->kinematic) continue;
        btRigidBody& body = *b->body;
        const btVector3 linearFactor = LinearFactor(rb.Constraints());
        const btVector3 angularFactor = AngularFactor(rb.Constraints());
        body.setLinearFactor(linearFactor);
        body.setAngularFactor(angularFactor);

        const float inverseMass = body.getInvMass();
        glm::vec3 dv = (pushes.force * inverseMass + pushes.acceleration) * dt +
                       pushes.impulse * inverseMass + pushes.velocityChange;
        if (rb.useGravity) dv += gravity * dt;
        btVector3 v = (body.getLinearVelocity() + ToBt(dv)) * DragFactor(rb.drag, dt);
        body.setLinearVelocity(v * linearFactor);

        const btVector3 angularImpulse = ToBt(pushes.torque * dt + pushes.angularImpulse);
        const btVector3 dw = body.getInvInertiaTensorWorld() * angularImpulse +
                             ToBt(pushes.angularAcceleration * dt + pushes.angularVelocityChange);
        const btVector3 w = (body.getAngularVelocity() + dw) * DragFactor(rb.angularDrag, dt);
        body.setAngularVelocity(w * angularFactor);
    }
}

void WorldImpl::WriteBack() {
    for (auto& b : bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        if (!b->kinematic) {
            // Contacts respect the factors too; this only mops up rounding.
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
            Transform& t = b->rigidbody->GetTransform();
            const btTransform& pose = body.getWorldTransform();
            t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            b->poseVersion = ChainVersion(t);
        }
        // Queries between steps (rays, trigger tests) need bounds at the new poses.
        world.updateSingleAabb(&body);
        MoveTriggers(*b);
    }
}

}  // namespace sk::detail
