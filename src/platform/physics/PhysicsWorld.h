// The physics of one engine: rigid bodies, colliders, trigger events and ray casts. Whoever sets up an
// engine adds it as a module:
//
//   sk::Engine engine;
//   engine.AddModule(std::make_unique<sk::PhysicsWorld>());
//
// Each fixed step it first takes over what code changed since the last step (new or removed colliders and
// bodies, changed shape fields, moved transforms: a moved body keeps its velocity), applies the pushes owed
// to each body, steps, and writes every dynamic body's pose back to its transform. Right after the step it
// reports trigger overlaps, in collider creation order. With the time scale at 0 no step runs, so
// everything stands still.
#pragma once
#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>

#include "platform/core/Module.h"
#include "platform/physics/RaycastHit.h"

namespace sk {

class Collider;
class Rigidbody;
namespace detail {
struct WorldImpl;
}

class PhysicsWorld : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Physics;
    static constexpr int kIgnoreRaycastLayer = 2;  // objects on this layer are never hit by rays

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The physics module of the current engine, or nullptr when there is no engine or it has none.
    static PhysicsWorld* Current();

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    // Whether rays hit trigger colliders (they do unless switched off).
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // The nearest enabled, active collider along the ray whose object's layer is in `layerMask`, ignoring
    // layer 2 and colliders the ray starts inside. `direction` need not be unit length.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = ~0);

    // One step of the underlying solver alone, without syncing transforms, pushes or trigger events; for
    // benchmarks that compare our overhead against it.
    void StepBulletOnly(float dt);

    size_t BodyCount() const;
    size_t ColliderCount() const;
    // Candidates the last trigger report looked at (what the broadphase handed each query). It grows with
    // what the triggers are near, not with the square of a body's volume count; for tests and benchmarks.
    size_t TriggerPairChecks() const;

    void PhysicsStep(float dt) override;
    void AfterPhysicsStep() override;
    void OnObjectDestroyed(GameObject& object) override;

    // Called by the components' enable and disable hooks.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace sk
