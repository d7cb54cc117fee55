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
uint32_t g_nextSeed = 0x9E3779B9u;
}  // namespace

ParticleSettings ParticleEffect::PresetSettings(ParticlePreset preset) {
    ParticleSettings s;
    switch (preset) {
        case ParticlePreset::Blast:
            s.burstCount = 70;
            s.lifetimeMin = 0.7f, s.lifetimeMax = 1.4f;
            s.speedMin = 6.0f, s.speedMax = 16.0f;
            s.startSize = 1.6f, s.endSize = 4.5f;
            s.startColor = {1.0f, 0.78f, 0.25f, 1.0f};
            s.endColor = {0.25f, 0.22f, 0.2f, 0.0f};
            s.gravity = {0.0f, 2.0f, 0.0f};  // hot smoke rises
            s.drag = 2.5f;
            s.shape = EmitShape::Sphere;
            s.shapeRadius = 0.5f;
            break;
        case ParticlePreset::Splash:
            s.burstCount = 60;
            s.lifetimeMin = 0.8f, s.lifetimeMax = 1.3f;
            s.speedMin = 6.0f, s.speedMax = 13.0f;
            s.startSize = 0.7f, s.endSize = 1.4f;
            s.startColor = {0.9f, 0.96f, 1.0f, 0.95f};
            s.endColor = {0.7f, 0.85f, 1.0f, 0.0f};
            s.gravity = {0.0f, -16.0f, 0.0f};
            s.drag = 0.3f;
            s.shape = EmitShape::UpCone;
            s.coneAngle = 35.0f;
            s.shapeRadius = 1.0f;
            break;
        case ParticlePreset::RingPickup:
            s.burstCount = 48;
            s.lifetimeMin = 0.45f, s.lifetimeMax = 0.7f;
            s.speedMin = 3.0f, s.speedMax = 5.0f;
            s.startSize = 0.8f, s.endSize = 0.2f;
            s.startColor = {1.0f, 0.9f, 0.35f, 1.0f};
            s.endColor = {1.0f, 0.6f, 0.1f, 0.0f};
            s.drag = 1.0f;
            s.shape = EmitShape::Ring;
            s.shapeRadius = 6.0f;
            break;
        case ParticlePreset::StarPickup:
            s.burstCount = 24;
            s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
            s.speedMin = 2.0f, s.speedMax = 6.0f;
            s.startSize = 1.2f, s.endSize = 0.3f;
            s.startColor = {1.0f, 0.95f, 0.4f, 1.0f};
            s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
            s.drag = 1.5f;
            s.shape = EmitShape::Sphere;
            s.sprite = SpriteShape::Star;
            break;
        case ParticlePreset::BoostTrail:
            s.burstCount = 0;
            s.emissionRate = 90.0f;
            s.minSpeedToEmit = 0.5f;
            s.lifetimeMin = 0.3f, s.lifetimeMax = 0.5f;
            s.speedMin = 0.0f, s.speedMax = 0.6f;
            s.startSize = 0.7f, s.endSize = 0.1f;
            s.startColor = {0.55f, 0.85f, 1.0f, 0.9f};
            s.endColor = {0.9f, 0.95f, 1.0f, 0.0f};
            s.shape = EmitShape::Sphere;
            s.shapeRadius = 0.15f;
            s.maxParticles = 128;
            break;
    }
    return s;
}

ParticleEffect::ParticleEffect(ParticlePreset preset) : ParticleEffect(PresetSettings(preset)) {}

ParticleEffect::ParticleEffect(const ParticleSettings& s) : settings(s), seed_(g_nextSeed) {
    g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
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
    return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::OnEnable() {
    hasLastPosition_ = false;
    if (playOnEnable) Play();
}

void ParticleEffect::Play() {
    if (!GetGameObject()) return;
    const glm::vec3 here = GetTransform().Position();
    Emit(settings.burstCount, here, here, glm::vec3(0.0f));
    emitting_ = settings.emissionRate > 0.0f;
    lastPosition_ = here;
    hasLastPosition_ = true;
    emitCarry_ = 0.0f;
}

void ParticleEffect::Stop() {
    emitting_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
    emitting_ = false;
}

float ParticleEffect::SizeOf(const Particle& p) const {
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
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // Spread along the path moved this frame, so a fast trail has no gaps.
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
        glm::vec3 origin = glm::mix(to, from, along);
        glm::vec3 dir(0.0f, 1.0f, 0.0f);
        switch (settings.shape) {
            case EmitShape::Sphere: {
                const float z = 2.0f * Next01() - 1.0f;
                const float a = glm::two_pi<float>() * Next01();
                const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = {r * std::cos(a), r * std::sin(a), z};
                origin += dir * (settings.shapeRadius * Next01());
                break;
            }
            case EmitShape::UpCone: {
                const float spread = glm::radians(settings.coneAngle) * std::sqrt(Next01());
                const float a = glm::two_pi<float>() * Next01();
                dir = rotation * glm::vec3(std::sin(spread) * std::cos(a), std::cos(spread),
                                           std::sin(spread) * std::sin(a));
                origin +=
                    rotation * glm::vec3(std::cos(a), 0.0f, std::sin(a)) * (settings.shapeRadius * Next01());
                break;
            }
            case EmitShape::Ring: {
                const float a = glm::two_pi<float>() * Next01();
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
    if (dt <= 0.0f) return;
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
    lastPosition_ = here;
    hasLastPosition_ = true;
    if (glm::length(velocity) < settings.minSpeedToEmit) {
        emitCarry_ = 0.0f;
        return;
    }
    emitCarry_ += settings.emissionRate * dt;
    const int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    Emit(count, from, here, velocity);
}

void ParticleEffect::Update() {
    Simulate(Time::DeltaTime());
}

}  // namespace sk
