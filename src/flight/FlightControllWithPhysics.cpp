/*
 * Flies the plane once per frame: measures height and speed, reads the steering, eases the thrust
 * towards the throttle's target, turns the body and pushes it along its nose. Start settles the
 * first flight state and arms two delayed calls, one for the current plane's tuning and one for
 * the engine loop. Update ends by choosing between flying and on the ground, and the next frame's
 * steering follows that choice. A crashed plane leaves Update early, with gravity on and its axes
 * freed.
 */
#include "flight/FlightControllWithPhysics.h"

#include "flight/FlightsWingsController.h"
#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "state/StaticVariables.h"

namespace {
constexpr float kAirborneStartHeight = 60.0f;
constexpr float kNearGround = 10.0f;
constexpr float kSteerSpeed = 20.0f;
// Sits above the slider's floor of 0.01 set in Update, so the idle branches in Movments can be
// reached.
constexpr float kIdleThrottle = 0.05f;
constexpr float kBankSmoothing = 0.4f;
// Compared with the doubled speed given to the manager, so the effect shows above 75 units per
// second of body speed.
constexpr float kAirEffectSpeed = 150.0f;
}  // namespace

// Invoke looks methods up by these strings, so a rename has to reach this table and the calls in
// Start together.
const sk::MethodTable& FlightControllWithPhysics::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("After", &FlightControllWithPhysics::After)
                                  .Add("ForSound", &FlightControllWithPhysics::ForSound);
    return table;
}

// Casts along world down, so banking does not stretch the reading. Until a ray hits, distance
// keeps its initial 0.
void FlightControllWithPhysics::MeasureHeight() {
    // The plane's own colliders sit on the layer that ignores rays; a miss keeps the last height.
    if (auto hit = sk::Physics::Raycast(GetTransform().Position(), glm::vec3(0, -1, 0)))
        distance = hit->distance;
}

void FlightControllWithPhysics::Start() {
    body_ = GetGameObject()->GetComponent<sk::Rigidbody>();
    engineVal = 80.0f;
    MeasureHeight();
    GameManager* manager = GameManager::_manager.Get();
    if (distance > kAirborneStartHeight) {
        if (manager) manager->startInAir = true;
        GameManager::_flightState = FlightState::flying;
    } else {
        GameManager::_flightState = FlightState::onGround;
        if (manager) manager->startInAir = false;
    }
    euler = GetTransform().EulerAngles();
    StaticVariables::extraForce = 1.0f;
    // Until After runs, the default tuning applies and steering comes from the axes, since
    // accelometer is still false.
    Invoke("After", 0.1f);
    // Full thrust without a boost is 80 on mobile and 40 elsewhere; Movments derives its targets
    // from it.
    if (!StaticVariables::forMobile) engineVal /= 2.0f;
    _audioSource = GetGameObject()->GetComponent<sk::AudioSource>();
    if (_audioSource && SoundsManager::_soundManager) {
        _audioSource->clip = SoundsManager::_soundManager->flightStartEngineSound;
        _audioSource->Play();
    }
    Invoke("ForSound", 0.0f);
}

void FlightControllWithPhysics::After() {
    if (GameManager* manager = GameManager::_manager.Get(); manager && manager->_currentFlight) {
        const Flight& f = *manager->_currentFlight;
        turnSpeed = f.turnSpeed;
        maxTurnLean = f.maxTurnLean;
        maxTilt = f.maxTilt;
        sensitivity = f.sensitivity;
        forwardForce = f.forwardForce;
    }
    accelometer = StaticVariables::forMobile;
}

void FlightControllWithPhysics::ForSound() {
    if (!_audioSource || !SoundsManager::_soundManager) return;
    _audioSource->clip = SoundsManager::_soundManager->flightEngineLoopSound;
    _audioSource->loop = true;
    _audioSource->Play();
}

void FlightControllWithPhysics::Update() {
    if (sk::Time::TimeScale() == 0.0f) return;
    if (GameManager::_gameState == GameState::gameCompleted ||
        GameManager::_gameState == GameState::gameFailed)
        return;
    StaticVariables::sliderVal = std::clamp(StaticVariables::sliderVal, 0.01f, 1.0f);
    if (!body_) return;
    GameManager* manager = GameManager::_manager.Get();
    const float dt = sk::Time::DeltaTime();

    if (GameManager::_flightState == FlightState::dead) {
        if (_audioSource) _audioSource->Stop();
        if (!body_->useGravity) body_->useGravity = true;
        body_->drag = 0.01f;
        // Clearing the constraints here also keeps later dead frames from repeating the kick.
        if (body_->Constraints() != sk::RigidbodyConstraints::None) {
            body_->SetConstraints(sk::RigidbodyConstraints::None);
            body_->AddExplosionForce(100.0f, body_->Position(), 100.0f);
        }
        return;
    }

    MeasureHeight();
    if (manager) manager->distancefromEarth = distance;

    if (accelometer) {
        const glm::vec3 a = sk::Input::Acceleration();
        // Half a unit is added so that a device tilted to y = -0.5 gives no pitch input.
        accelerator = {a.x, a.y + 0.5f, a.z};
    } else {
        accelerator = {sk::Input::GetAxis("Horizontal"), sk::Input::GetAxis("Vertical"), 0.0f};
    }
    FlightsWingsController::horizontal = accelerator.x;
    FlightsWingsController::vertical = accelerator.y;

    flightSpeed = glm::length(body_->Velocity());
    if (manager) {
        manager->flightSpeed = flightSpeed * 2.0f;
        if (manager->_currentFlight && manager->_currentFlight->airEffect)
            manager->_currentFlight->airEffect->SetActive(manager->flightSpeed > kAirEffectSpeed);
    }

    Movments();

    if (GameManager::_flightState == FlightState::flying) {
        NewMethod();
    } else if (flightSpeed > kSteerSpeed) {
        // Turn speed and sensitivity are per 60 fps frame, as in the air.
        euler.y += accelerator.x * turnSpeed * sk::mathf::DesignFrames(dt);
        // Pitch and roll are taken from the real rotation, so ground steering changes the heading
        // alone and NewMethod later starts from the true attitude.
        const glm::vec3 present = GetTransform().EulerAngles();
        euler.x = present.x;
        euler.z = present.z;
        const glm::quat from = GetTransform().Rotation();
        const float follow = sk::mathf::FrameFraction(sensitivity, dt);
        GetTransform().SetRotation(sk::Nlerp(from, sk::QuatFromEuler(euler), follow));
    }

    // The thrust is pushed once per frame and every push waits for the next physics step, so at a fixed
    // push the plane would gain speed with the frame rate. The planes' thrust was tuned as a push per
    // 60 fps frame: scaled by the frames this one stands for, each second of flight gets the same impulse.
    body_->AddRelativeForce({0.0f, 0.0f, velocityToAdd * sk::mathf::DesignFrames(dt)}, sk::ForceMode::Force);

    // A boost of 2 fades in about 20 seconds. The last step can land just under 1; the next frame
    // restores 1 and hides the trail.
    if (StaticVariables::extraForce > 1.0f) {
        StaticVariables::extraForce -= 0.05f * dt;
    } else {
        StaticVariables::extraForce = 1.0f;
        if (manager && manager->trailRendereObjs && manager->trailRendereObjs->ActiveSelf())
            manager->trailRendereObjs->SetActive(false);
    }

    // Either condition is enough: at height 4, a speed of 25 counts as flying and 15 as on the
    // ground.
    if (distance > kNearGround || flightSpeed > kSteerSpeed) {
        if (GameManager::_flightState != FlightState::flying) GameManager::_flightState = FlightState::flying;
    } else if (GameManager::_flightState != FlightState::onGround) {
        GameManager::_flightState = FlightState::onGround;
    }
}

// Chooses by measured height, not by flight state; idle throttle moves the thrust by a fixed 4 per
// second.
void FlightControllWithPhysics::Movments() {
    const float s = StaticVariables::sliderVal;
    const float dt = sk::Time::DeltaTime();
    float target;
    if (distance < kNearGround) {
        if (s < kIdleThrottle) {
            if (velocityToAdd > 0.0f)
                velocityToAdd -= 4.0f * dt;
            else
                velocityToAdd = 0.0f;
            body_->SetConstraints(sk::RigidbodyConstraints::None);
            return;
        }
        target = s * engineVal;
    } else {
        const float a = engineVal / 2.0f;
        if (s < kIdleThrottle) {
            // With engineVal 40, a is 20: thrust above 22 sinks, below 20 climbs, and in between
            // it is held at 21, so an idling plane keeps about half power in the air.
            if (velocityToAdd > a + 2.0f)
                velocityToAdd -= 4.0f * dt;
            else if (velocityToAdd < a)
                velocityToAdd += 4.0f * dt;
            else
                velocityToAdd = a + 1.0f;
            return;
        }
        // With engineVal 40, full throttle gives 40, or 60 with extraForce at 2; half throttle
        // without a boost gives 30.
        target = a + s * a * StaticVariables::extraForce;
    }
    velocityToAdd += (target - velocityToAdd) * sk::mathf::EaseFraction(5.0f, dt);
}

void FlightControllWithPhysics::NewMethod() {
    const float x = accelerator.x;
    const float y = accelerator.y;
    const float dt = sk::Time::DeltaTime();
    const float inf = std::numeric_limits<float>::infinity();
    // Turn speed is degrees and sensitivity a slerp factor per 60 fps frame, as the planes were tuned;
    // spread over the frame time, other rates turn as far and settle as fast per second.
    euler.y += x * turnSpeed * sk::mathf::DesignFrames(dt);
    // Full right input with a lean of 50 aims for a roll of -50. tempVel and tempVel1 carry each
    // axis's damping speed between frames, so the two cannot share one variable.
    euler.z = sk::mathf::SmoothDampAngle(euler.z, -x * maxTurnLean, tempVel, kBankSmoothing, inf, dt);
    euler.x = sk::mathf::SmoothDampAngle(euler.x, y * maxTilt, tempVel1, kBankSmoothing, inf, dt);
    const glm::quat from = GetTransform().Rotation();
    const float follow = sk::mathf::FrameFraction(sensitivity, dt);
    GetTransform().SetRotation(glm::slerp(from, sk::QuatFromEuler(euler), follow));
}
