// The plane as it sounds in flight, read from the play log: the engine loop's pitch follows the throttle
// and the boost and its loudness the throttle; the wind swells and brightens with the airspeed, keeps
// quiet while the sound switch is off and stops with the engine at a crash; the levels ease at one pace
// whatever the frame rate.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "flight/EngineSound.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "support/EngineRig.h"
#include "support/FlightFixture.h"

namespace {

using test::FlightFixture;

constexpr const char* kEngine = "flightEngineLoopSound";
constexpr const char* kWind = "flightWindLoopSound";

// The levels the log last gave the clip (when it started or since), if it ever played.
std::optional<sk::AudioEvent> Heard(const FlightFixture& f, const std::string& clip) {
    std::optional<sk::AudioEvent> last;
    for (const sk::AudioEvent& e : f.game.AudioLog())
        if (e.clip == clip && (e.action == "play" || e.action == "levels" || e.action == "stop")) last = e;
    return last;
}

TEST(PlaneSound, PitchClimbsWithTheThrottleAndFurtherWithTheBoostLoudnessWithTheThrottle) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    StaticVariables::sliderVal = 0.05f;
    f.Seconds(2.0f);
    const auto idle = Heard(f, kEngine);
    StaticVariables::sliderVal = 1.0f;
    f.Seconds(2.0f);
    const auto full = Heard(f, kEngine);
    StaticVariables::extraForce = 2.0f;
    f.Seconds(2.0f);
    const auto boosted = Heard(f, kEngine);
    ASSERT_TRUE(idle && full && boosted);
    EXPECT_EQ(boosted->action, "levels") << "the loop plays on, its levels changing";
    EXPECT_GT(full->pitch, idle->pitch + 0.3f);
    EXPECT_GT(full->volume, idle->volume + 0.3f);
    EXPECT_GE(idle->volume, 0.4f) << "still heard at idle";
    EXPECT_GT(boosted->pitch, full->pitch + 0.15f);
    EXPECT_NEAR(boosted->volume, full->volume, 0.01f) << "the boost is heard in the pitch alone";
}

TEST(PlaneSound, WindSwellsAndBrightensWithTheAirspeed) {
    FlightFixture f;  // standing on the runway
    ASSERT_TRUE(f.plane);
    f.Seconds(1.0f);
    const auto standing = Heard(f, kWind);
    ASSERT_TRUE(standing);
    EXPECT_LT(standing->volume, 0.01f) << "no wind without airspeed";
    StaticVariables::sliderVal = 1.0f;
    f.Seconds(1.5f);
    const float rollingSpeed = f.plane->flightSpeed;
    const auto rolling = Heard(f, kWind);
    f.Seconds(8.0f);
    const float flyingSpeed = f.plane->flightSpeed;
    const auto flying = Heard(f, kWind);
    ASSERT_TRUE(rolling && flying);
    ASSERT_GT(flyingSpeed, rollingSpeed + 5.0f);
    EXPECT_GT(rolling->volume, standing->volume + 0.05f);
    EXPECT_GT(flying->volume, rolling->volume + 0.1f);
    EXPECT_GT(flying->pitch, rolling->pitch + 0.05f);
    EXPECT_GT(rolling->pitch, standing->pitch + 0.1f);
    EXPECT_EQ(flying->action, "levels") << "one loop all along";
}

TEST(PlaneSound, TheSoundSwitchKeepsTheWindSilentAndItRisesFromNothingWhenTurnedOn) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    StaticVariables::soundOff = true;
    StaticVariables::sliderVal = 1.0f;
    f.Seconds(3.0f);
    EXPECT_FALSE(Heard(f, kWind)) << "the wind never started";
    StaticVariables::soundOff = false;
    f.Frames(1);
    const auto first = Heard(f, kWind);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->action, "play");
    EXPECT_LT(first->volume, 0.1f) << "eases in rather than bursting in";
    f.Seconds(2.0f);
    EXPECT_GT(Heard(f, kWind)->volume, 0.2f);
    StaticVariables::soundOff = true;
    f.Frames(1);
    EXPECT_EQ(Heard(f, kWind)->action, "stop");
}

TEST(PlaneSound, ACrashStopsTheWindWithTheEngineForGood) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    StaticVariables::sliderVal = 1.0f;
    f.Seconds(2.0f);
    ASSERT_EQ(Heard(f, kWind)->action, "levels");
    GameManager::_flightState = FlightState::dead;
    f.Frames(1);
    EXPECT_EQ(Heard(f, kWind)->action, "stop");
    EXPECT_EQ(Heard(f, kEngine)->action, "stop");
    const size_t atCrash = f.game.AudioLog().size();
    f.Seconds(1.0f);
    const std::string plane = f.plane->GetGameObject()->Name();
    int heardAfter = 0;  // the flight repeats its stop every frame, which plays nothing
    for (size_t i = atCrash; i < f.game.AudioLog().size(); ++i)
        heardAfter += f.game.AudioLog()[i].source == plane && f.game.AudioLog()[i].action != "stop";
    EXPECT_EQ(heardAfter, 0);
}

// `frames` frames of 1/fps s from the same start, throttle and boost thrown fully open and the airspeed
// raised at once; the engine's and the wind's levels at the end.
struct Levels {
    float engineVolume, enginePitch, windVolume, windPitch;
};

Levels LevelsAfter(int frames, int fps) {
    test::EngineRig rig({});
    rig.engine->AddModule(std::make_unique<sk::AudioModule>(std::make_unique<sk::NullAudioBackend>()));
    const auto loop = std::make_shared<sk::AudioClip>("loop", [] {
        sk::PcmClip pcm;
        pcm.samples.assign(4410, 0);
        return pcm;
    });
    sk::AudioSource *engine, *wind;
    FlightControllWithPhysics* flight;
    {
        sk::Engine::BuildScope build;
        sk::GameObject* plane = sk::GameObject::Create("Plane");
        engine = plane->AddComponent<sk::AudioSource>();
        flight = plane->AddComponent<FlightControllWithPhysics>();  // no body: only its speed is read
        wind = plane->AddComponent<sk::AudioSource>();
        plane->AddComponent<EngineSound>()->wind = wind;
    }
    for (sk::AudioSource* source : {engine, wind}) {
        source->clip = loop;
        source->loop = true;
        source->Play();
    }
    StaticVariables::sliderVal = 0.1f;
    rig.Frames(1, 1.0f / 60.0f);
    StaticVariables::sliderVal = 1.0f;
    StaticVariables::extraForce = 2.0f;
    flight->flightSpeed = 50.0f;
    rig.Frames(frames, 1.0f / float(fps));
    return {engine->volume, engine->pitch, wind->volume, wind->pitch};
}

TEST(PlaneSound, LevelsAfterOneSecondAreTheSameAtAnyFrameRate) {
    const Levels slow = LevelsAfter(30, 30), fast = LevelsAfter(144, 144);
    const Levels start = LevelsAfter(0, 60);
    EXPECT_GT(slow.enginePitch, start.enginePitch + 0.2f) << "the second was long enough to hear a change";
    EXPECT_GT(slow.windVolume, start.windVolume + 0.1f);
    EXPECT_NEAR(slow.engineVolume, fast.engineVolume, 1e-4f);
    EXPECT_NEAR(slow.enginePitch, fast.enginePitch, 1e-4f);
    EXPECT_NEAR(slow.windVolume, fast.windVolume, 1e-4f);
    EXPECT_NEAR(slow.windPitch, fast.windPitch, 1e-4f);
}

}  // namespace
