#include "flight/EngineSound.h"

#include <algorithm>

#include "flight/FlightControllWithPhysics.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "state/StaticVariables.h"

namespace {

// The engine spans about a fifth below to a quarter above its recorded note over the throttle; a full
// boost lifts it a further quarter, as the propeller overspeeds.
constexpr float kIdlePitch = 0.8f;
constexpr float kThrottlePitch = 0.45f;
constexpr float kBoostPitch = 0.25f;
// Never quieter than half, so the engine is still there at idle.
constexpr float kIdleVolume = 0.5f;
// Revs follow the throttle in about a quarter of a second; the wind builds more slowly, as air does.
constexpr float kEngineEaseRate = 6.0f;
constexpr float kWindEaseRate = 2.5f;
// The airspeed (world units per second) at which the wind is at its loudest and brightest: a little
// above a boosted plane's top speed in level flight (about 65; 47 at full throttle, 22 at idle).
constexpr float kWindFullSpeed = 70.0f;
constexpr float kWindMaxVolume = 0.8f;
constexpr float kWindLowPitch = 0.6f;
constexpr float kWindPitchRange = 0.9f;

struct Levels {
    float volume;
    float pitch;
};

Levels EngineTarget() {
    const float throttle = std::clamp(StaticVariables::sliderVal, 0.0f, 1.0f);
    const float boost = std::clamp(StaticVariables::extraForce - 1.0f, 0.0f, 1.0f);
    return {kIdleVolume + (1.0f - kIdleVolume) * throttle,
            kIdlePitch + kThrottlePitch * throttle + kBoostPitch * boost};
}

Levels WindTarget(float speed) {
    const float s = std::clamp(speed / kWindFullSpeed, 0.0f, 1.0f);
    // Squared: a taxiing plane hears almost nothing, a diving one a roar.
    return {StaticVariables::soundOff ? 0.0f : kWindMaxVolume * s * s, kWindLowPitch + kWindPitchRange * s};
}

void Ease(float& value, float target, float rate, float dt) {
    value += (target - value) * sk::mathf::EaseFraction(rate, dt);
}

}  // namespace

void EngineSound::Start() {
    engine_ = GetGameObject()->GetComponent<sk::AudioSource>();
    flight_ = GetGameObject()->GetComponent<FlightControllWithPhysics>();
    const Levels engine = EngineTarget();
    engineVolume_ = engine.volume;
    enginePitch_ = engine.pitch;
    const Levels air = WindTarget(flight_ ? flight_->flightSpeed : 0.0f);
    windVolume_ = air.volume;
    windPitch_ = air.pitch;
}

void EngineSound::Update() {
    const float dt = sk::Time::DeltaTime();
    if (dt <= 0.0f) return;  // paused: the sound holds where it was
    if (GameManager::_flightState == FlightState::dead) {
        if (wind && wind->IsPlaying()) wind->Stop();
        return;
    }
    FollowEngine(dt);
    FollowWind(dt);
}

void EngineSound::FollowEngine(float dt) {
    const Levels target = EngineTarget();
    Ease(engineVolume_, target.volume, kEngineEaseRate, dt);
    Ease(enginePitch_, target.pitch, kEngineEaseRate, dt);
    if (engine_ && engine_->IsPlaying()) engine_->SetLevels(engineVolume_, enginePitch_);
}

void EngineSound::FollowWind(float dt) {
    if (!wind) return;
    const Levels target = WindTarget(flight_ ? flight_->flightSpeed : 0.0f);
    Ease(windVolume_, target.volume, kWindEaseRate, dt);
    Ease(windPitch_, target.pitch, kWindEaseRate, dt);
    if (wind->IsPlaying()) {
        if (StaticVariables::soundOff)
            wind->Stop();
        else
            wind->SetLevels(windVolume_, windPitch_);
        return;
    }
    if (StaticVariables::soundOff || !SoundsManager::_soundManager) return;
    wind->clip = SoundsManager::_soundManager->flightWindLoopSound;
    wind->loop = true;
    wind->volume = windVolume_;
    wind->pitch = windPitch_;
    wind->Play();
}
