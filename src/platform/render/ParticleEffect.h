// Small particle effects: coloured, fading camera-facing sprites simulated on the CPU in world space and
// drawn blended after the opaque scene. Bursts emit on Play(); a trail (emissionRate > 0) keeps emitting
// while it plays and its object moves. Simulation follows the scaled clock, so effects freeze with it.
//
//   sk::ParticleSettings sparks;
//   sparks.burstCount = 40;
//   auto* fx = obj->AddComponent<sk::ParticleEffect>(sparks);
//   fx->Play();
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace sk {

enum class EmitShape { Sphere, UpCone, Circle };  // circle: in the object's x-y plane
enum class SpriteShape { Round, FivePointed };

struct ParticleSettings {
    int burstCount = 30;          // emitted at once by Play()
    float emissionRate = 0.0f;    // per second while playing and moving
    float minSpeedToEmit = 0.5f;  // units per second the object must move for the rate to apply
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 2.0f, speedMax = 5.0f;
    float startSize = 0.5f, endSize = 1.0f;  // world units across
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f};
    float drag = 0.0f;  // share of velocity lost per second
    EmitShape shape = EmitShape::Sphere;
    float shapeRadius = 0.0f;      // emit from a sphere or circle of this radius
    float coneAngle = 30.0f;       // UpCone spread from +y, degrees
    float inheritVelocity = 0.0f;  // share of the object's own motion particles keep
    SpriteShape sprite = SpriteShape::Round;
    int maxParticles = 256;
};

class ParticleEffect : public Component {
public:
    explicit ParticleEffect(const ParticleSettings& settings = {});
    ~ParticleEffect() override;

    ParticleSettings settings;
    bool playOnEnable = false;

    // Emits the burst and, for a trail, starts emitting while moving.
    void Play();
    // Stops emitting; live particles fade out.
    void Stop();
    void Clear();
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
    };
    const std::vector<Particle>& Particles() const { return particles_; }
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

    // One simulation step (Update calls it with the frame time).
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override;

    static const std::vector<ParticleEffect*>& All();

private:
    void Emit(int count, const glm::vec3& from, const glm::vec3& to, const glm::vec3& objectVelocity);
    float Next01();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool hasLastPosition_ = false;
    glm::vec3 lastPosition_{0.0f};
    float emitCarry_ = 0.0f;
    uint32_t seed_;
};

}  // namespace sk
