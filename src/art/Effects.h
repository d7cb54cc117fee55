// The game's particle effects: the crash blast, the splash into water, the ring and star pick-up bursts
// and the boost trail behind the plane.
//
//   obj->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::Blast))->Play();
#pragma once
#include "platform/render/ParticleEffect.h"

namespace art {

enum class ParticlePreset { Blast, Splash, RingPickup, StarPickup, BoostTrail };

sk::ParticleSettings PresetSettings(ParticlePreset preset);

}  // namespace art
