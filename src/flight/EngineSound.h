// What the plane sounds like as it flies: the engine loop (played by the flight controller on the
// plane's first audio source) climbs in pitch with the throttle and higher still under a boost, and
// grows louder with the throttle; a wind loop on a source of its own swells and brightens with the
// airspeed. Levels ease towards their targets at the same pace at any frame rate. The wind keeps quiet
// while the sound switch is off and stops, like the engine, when the plane crashes.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

class FlightControllWithPhysics;

class EngineSound : public sk::Component {
public:
    sk::AudioSource* wind = nullptr;  // set by the plane's template

    void Start() override;
    void Update() override;

private:
    void FollowEngine(float dt);
    void FollowWind(float dt);

    sk::AudioSource* engine_ = nullptr;
    FlightControllWithPhysics* flight_ = nullptr;
    float engineVolume_ = 0.0f;
    float enginePitch_ = 0.0f;
    float windVolume_ = 0.0f;
    float windPitch_ = 0.0f;
};
