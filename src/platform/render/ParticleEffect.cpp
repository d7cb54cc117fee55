/*
 * Emits and moves short-lived particles for an object, with its own random generator. Play fires
 * the burst and starts the steady emission; Update then calls Simulate, which ages and moves the
 * living particles, removes the expired ones and emits new ones along the path the object has
 * covered. The last position and the fractional emission carry link one step to the next, so Play
 * and OnEnable reset what would otherwise leak in from an earlier run.
 */
#include "platform/render/ParticleEffect.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sk {
namespace {
Registry<ParticleEffect>& Live() {
    return Engine::Current().RegistryOf<ParticleEffect>();
}
// Each effect draws from its own little generator so effects never disturb the game's random numbers.
// The seeds run per engine, so a second run in one process sees the same particles as a fresh process.
struct SeedSequence {
    uint32_t next = 0x9E3779B9u;
};
uint32_t NextSeed() {
    uint32_t& next = Engine::Current().RunState<SeedSequence>().next;
    const uint32_t seed = next;
    // This step visits every 32-bit value before repeating, so effects in one run start from
    // different seeds.
    next = next * 1664525u + 1013904223u;
    return seed;
}
}  // namespace

ParticleEffect::ParticleEffect(const ParticleSettings& s) : settings(s), seed_(NextSeed()) {
    Live().Add(this);
}

ParticleEffect::~ParticleEffect() {
    Live().Remove(this);
}

const std::vector<ParticleEffect*>& ParticleEffect::All() {
    return Live().All();
}

float ParticleEffect::Next01() {
    // xorshift32
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1; converting all 32 could
    // round up to 1.
    return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::OnEnable() {
    // Otherwise an object moved while disabled would leave a trail from its old place and seem to
    // have a huge speed.
    hasLastPosition_ = false;
    if (playOnEnable) Play();
}

void ParticleEffect::Play() {
    if (!GetGameObject()) return;
    const glm::vec3 here = GetTransform().Position();
    Emit(settings.burstCount, here, here, glm::vec3(0.0f));
    // With a rate of zero only the burst appears. Particles from an earlier Play are kept.
    emitting_ = settings.emissionRate > 0.0f;
    lastPosition_ = here;
    hasLastPosition_ = true;
    emitCarry_ = 0.0f;
}

void ParticleEffect::Stop() {
    // Living particles go on moving until their life ends; Clear removes them at once.
    emitting_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
    emitting_ = false;
}

float ParticleEffect::SizeOf(const Particle& p) const {
    // A particle without a lifetime counts as finished. At age 0.5 of life 2, t is 0.25, so sizes
    // 1 to 3 give 1.5.
    const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    return settings.startSize + (settings.endSize - settings.startSize) * t;
}

glm::vec4 ParticleEffect::ColorOf(const Particle& p) const {
    const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    return glm::mix(settings.startColor, settings.endColor, t);
}

void ParticleEffect::Emit(int count, const glm::vec3& from, const glm::vec3& to,
                          const glm::vec3& objectVelocity) {
    if (count <= 0) return;
    // Needs a game object; both callers check for one first.
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    // When the pool is full the remaining particles are dropped; older ones are not replaced.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // Spread along the path moved this frame, so a fast trail has no gaps.
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
        // Four particles sit at 0, 0.25, 0.5 and 0.75 of the way back from the new position. The
        // old position is left out, as the previous step's first particle started there.
        glm::vec3 origin = glm::mix(to, from, along);
        glm::vec3 dir(0.0f, 1.0f, 0.0f);
        switch (settings.shape) {
            case EmitShape::Sphere: {
                // A uniform z with a uniform angle covers the sphere's surface evenly, without
                // crowding at the poles.
                const float z = 2.0f * Next01() - 1.0f;
                const float a = glm::two_pi<float>() * Next01();
                const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = {r * std::cos(a), r * std::sin(a), z};
                origin += dir * (settings.shapeRadius * Next01());
                break;
            }
            case EmitShape::UpCone: {
                // The angle is measured from the axis, and the square root stops directions
                // bunching around it: 30 degrees with a draw of 0.25 gives 15.
                const float spread = glm::radians(settings.coneAngle) * std::sqrt(Next01());
                const float a = glm::two_pi<float>() * Next01();
                dir = rotation * glm::vec3(std::sin(spread) * std::cos(a), std::cos(spread),
                                           std::sin(spread) * std::sin(a));
                // Reusing the same angle makes each particle lean towards the side it starts on.
                origin +=
                    rotation * glm::vec3(std::cos(a), 0.0f, std::sin(a)) * (settings.shapeRadius * Next01());
                break;
            }
            case EmitShape::Circle: {
                const float a = glm::two_pi<float>() * Next01();
                // The ring lies in the object's own x-y plane and particles fly straight outwards
                // from it.
                const glm::vec3 radial = rotation * glm::vec3(std::cos(a), std::sin(a), 0.0f);
                origin += radial * settings.shapeRadius;
                dir = radial;
                break;
            }
        }
        const float speed = settings.speedMin + (settings.speedMax - settings.speedMin) * Next01();
        const float life = settings.lifetimeMin + (settings.lifetimeMax - settings.lifetimeMin) * Next01();
        particles_.push_back({origin, dir * speed + objectVelocity * settings.inheritVelocity, 0.0f, life});
    }
}

void ParticleEffect::Simulate(float dt) {
    // Also protects the division by dt below.
    if (dt <= 0.0f) return;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero makes a long frame stop a
    // particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (!emitting_ || !GetGameObject()) return;
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 from = hasLastPosition_ ? lastPosition_ : here;
    const glm::vec3 velocity = (here - from) / dt;
    // Updated before the speed check, so distance covered while too slow is not filled in later.
    lastPosition_ = here;
    hasLastPosition_ = true;
    if (glm::length(velocity) < settings.minSpeedToEmit) {
        emitCarry_ = 0.0f;
        return;
    }
    // Whole particles are emitted and the fraction is kept: 30 per second at 0.02 s gives 0.6,
    // then 1.2, which emits one and carries 0.2.
    emitCarry_ += settings.emissionRate * dt;
    const int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    Emit(count, from, here, velocity);
}

void ParticleEffect::Update() {
    Simulate(Time::DeltaTime());
}

}  // namespace sk
