// The plane's flight model: turns the throttle and the steering input into thrust and attitude, measures
// the height above the ground and the speed for the rest of the game, and decides whether the plane
// counts as flying or standing on the ground. The body is moved by forces only; its rotation is written.
#pragma once
#include <glm/glm.hpp>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class FlightControllWithPhysics : public sk::Component {
public:
    float speed = 0.0f;  // declared, not read
    float turnSpeed = 10.0f;
    float maxTurnLean = 50.0f;
    float maxTilt = 50.0f;
    float sensitivity = 10.0f;
    float forwardForce = 1.0f;
    float flightSpeed = 0.0f;
    float velocityToAdd = 0.0f;
    float distance = 0.0f;
    float engineVal = 0.0f;

    void Start() override;
    void Update() override;
    void After();
    void ForSound();
    const sk::MethodTable& Methods() const override;

    // Read-outs for the flight recorder and tests.
    glm::vec3 Attitude() const { return euler; }
    glm::vec3 SteeringInput() const { return accelerator; }

private:
    void Movments();
    void NewMethod();
    void MeasureHeight();

    bool accelometer = false;
    glm::vec3 euler{0.0f};
    glm::vec3 accelerator{0.0f};
    float tempVel = 0.0f;
    float tempVel1 = 0.0f;
    sk::AudioSource* _audioSource = nullptr;
    sk::Rigidbody* body_ = nullptr;
};
