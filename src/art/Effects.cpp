/*
 * Builds the settings of one particle effect: it starts from a default ParticleSettings, lets the
 * chosen case overwrite some fields and returns the result by value. A field that a case leaves
 * out keeps its default, so changing those defaults changes the effects here too. Every case ends
 * at alpha 0, so particles fade away instead of popping out. Four of the effects are bursts, while
 * the boost trail emits steadily.
 */
#include "art/Effects.h"

namespace art {

sk::ParticleSettings PresetSettings(ParticlePreset preset) {
    sk::ParticleSettings s;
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
            s.shape = sk::EmitShape::Sphere;
            s.shapeRadius = 0.5f;
            break;
        case ParticlePreset::Splash:
            s.burstCount = 60;
            s.lifetimeMin = 0.8f, s.lifetimeMax = 1.3f;
            s.speedMin = 6.0f, s.speedMax = 13.0f;
            s.startSize = 0.7f, s.endSize = 1.4f;
            s.startColor = {0.9f, 0.96f, 1.0f, 0.95f};
            s.endColor = {0.7f, 0.85f, 1.0f, 0.0f};
            // Strong enough to turn the drops round: one thrown straight up at 13 stops rising
            // after at most 13 / 16, about 0.8 s, so the longer-lived ones fall back.
            s.gravity = {0.0f, -16.0f, 0.0f};
            s.drag = 0.3f;
            s.shape = sk::EmitShape::UpCone;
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
            s.shape = sk::EmitShape::Circle;
            // Fixed at 6, since the preset is not told the size of the ring.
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
            s.shape = sk::EmitShape::Sphere;
            s.sprite = sk::SpriteShape::FivePointed;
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
            s.shape = sk::EmitShape::Sphere;
            s.shapeRadius = 0.15f;
            // At 90 particles a second living at most 0.5 s, about 45 exist at once, well under
            // this cap.
            s.maxParticles = 128;
            break;
    }
    return s;
}

}  // namespace art
