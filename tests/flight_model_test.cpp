/*
 * Flies a plane on a simulated clock and checks the thrust, height, speed, state, steering and
 * crash behaviour that come out. Each test builds its own FlightFixture, on the ground by default
 * or already airborne with TestGroundAir, then writes inputs: the throttle and boost in
 * StaticVariables, the input axes or tilt, or the flight state in GameManager. It advances by
 * Frames, Seconds or Until and reads the plane, its rigid body and the manager. Inputs are written
 * after the fixture is built, and a change shows only once frames have run. The last two tests
 * repeat for each plane index from 0 to 9.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FlightsWingsController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "support/FlightFixture.h"

namespace {

using test::FlightFixture;

TEST(FlightModel, GroundStartAtIdleStaysOnTheGround) {
    FlightFixture f;
    ASSERT_TRUE(f.plane);
    f.Seconds(3.0f);
    EXPECT_EQ(f.State(), FlightState::onGround);
    EXPECT_FALSE(f.Manager().startInAir);
    EXPECT_FLOAT_EQ(f.plane->velocityToAdd, 0.0f);
    EXPECT_FLOAT_EQ(StaticVariables::sliderVal, 0.01f) << "a throttle of 0 is raised to its floor";
    EXPECT_LT(f.plane->distance, 10.0f);
    EXPECT_EQ(f.body->Constraints(), sk::RigidbodyConstraints::None)
        << "idle on the ground releases the freezes";
}

TEST(FlightModel, FullThrottleTakesOffByTheStateRule) {
    FlightFixture f;
    ASSERT_TRUE(f.plane);
    f.Frames(2);
    StaticVariables::sliderVal = 1.0f;
    // The state turns flying in the frame after height > 10 or speed > 20 was first measured.
    bool sawRule = false;
    // The predicate looks at the state before it judges the rule, so a frame where the plane is
    // flying and the rule holds ends the wait. A frame where the rule holds while the state is
    // anything else, such as a speed of 20.5 still on the ground, fails the test.
    const bool flew = f.Until(
        [&] {
            const bool rule = f.plane->distance > 10.0f || f.plane->flightSpeed > 20.0f;
            if (f.State() == FlightState::flying) return true;
            sawRule = sawRule || rule;
            EXPECT_FALSE(rule) << "the rule held but the state did not follow";
            return false;
        },
        10.0f);
    EXPECT_TRUE(flew);
    EXPECT_FALSE(sawRule);
    EXPECT_GT(f.plane->flightSpeed, 20.0f);
    f.Seconds(1.0f);
    // The airborne thrust is a + s * a * boost with a half of engineVal, so 20 + 1 * 20 * 1 = 40
    // at full throttle without boost.
    EXPECT_NEAR(f.plane->velocityToAdd, 40.0f, 0.1f) << "full throttle near the ground: engineVal";
    // The manager's speed is twice the body's real velocity: a body moving at 15 units a second is
    // reported as 30.
    EXPECT_NEAR(f.Manager().flightSpeed, 2.0f * glm::length(f.body->Velocity()), 1e-3f);
}

TEST(FlightModel, IdleThrustInTheAirSettlesAtHalfTheEnginePlusOne) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Frames(2);
    EXPECT_TRUE(f.Manager().startInAir);
    EXPECT_EQ(f.State(), FlightState::flying);
    StaticVariables::sliderVal = 0.0f;
    f.Seconds(10.0f);
    // With engineVal at 40 this is 40 / 2 + 1 = 21, the same 21 the snap below must give.
    EXPECT_FLOAT_EQ(f.plane->velocityToAdd, f.plane->engineVal / 2.0f + 1.0f);
    // A thrust between a and a + 2 snaps to a + 1 in one frame.
    f.plane->velocityToAdd = f.plane->engineVal / 2.0f + 1.7f;
    // The thrust was set to 21.7, which lies between 20 and 22, so a single frame has to bring it
    // to 21 rather than ease it there.
    f.Frames(1);
    EXPECT_FLOAT_EQ(f.plane->velocityToAdd, 21.0f);
    EXPECT_EQ(f.State(), FlightState::flying);
}

TEST(FlightModel, BoostDecaysToExactlyOneInTwentySecondsAndSwitchesTheTrailOff) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Frames(2);
    StaticVariables::extraForce = 2.0f;
    f.Manager().trailRendereObjs->SetActive(true);
    // The boost falls by 0.05 a second, so 19.9 s take it from 2 to about 1.005 and the trail must
    // still be on. The next 0.2 s cross the end, where the exact comparison demands a landing on 1
    // itself, not merely near it.
    f.Seconds(19.9f);
    EXPECT_GT(StaticVariables::extraForce, 1.0f);
    EXPECT_TRUE(f.Manager().trailRendereObjs->ActiveSelf());
    f.Seconds(0.2f);
    EXPECT_EQ(StaticVariables::extraForce, 1.0f);
    EXPECT_FALSE(f.Manager().trailRendereObjs->ActiveSelf());
}

TEST(FlightModel, BoostRaisesAirborneThrustOnly) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Frames(2);
    StaticVariables::sliderVal = 1.0f;
    StaticVariables::extraForce = 2.0f;
    f.Seconds(2.0f);
    // a + s * a * boost with a = 20 and a boost that has decayed by 0.1 over two seconds.
    EXPECT_NEAR(f.plane->velocityToAdd, 20.0f + 20.0f * StaticVariables::extraForce, 0.5f);
}

TEST(FlightModel, FullTurnInputChangesTheHeadingByTurnSpeedPerFrame) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Seconds(0.5f);  // After has copied the plane's own tuning
    const float turnSpeed = f.Manager()._currentFlight->turnSpeed;
    EXPECT_EQ(f.plane->turnSpeed, turnSpeed);
    f.game.Input().SetAxis("Horizontal", 1.0f);
    f.Frames(1);
    // The heading is first read one frame after the axis was pushed, so the difference covers
    // exactly the ten full-input frames that follow.
    const float before = f.plane->Attitude().y;
    f.Frames(10);
    EXPECT_NEAR(f.plane->Attitude().y - before, 10 * turnSpeed, 1e-3f);
    EXPECT_EQ(FlightsWingsController::horizontal, 1.0f);
    f.Seconds(2.0f);
    // A positive horizontal input leans the plane towards negative z, hence the minus sign.
    EXPECT_NEAR(f.plane->Attitude().z, -f.plane->maxTurnLean, 1.0f) << "banks into the turn";
    const float heading = f.plane->GetTransform().EulerAngles().y;
    EXPECT_GT(sk::WrapAngle360(heading), 10.0f) << "the body follows the turn";
}

TEST(FlightModel, CrashFreesTheBodyPushesOnceAndStopsTheEngine) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Seconds(1.0f);
    // These two preconditions show that the body was constrained and without gravity before the
    // crash, so the checks after it prove a change.
    ASSERT_NE(f.body->Constraints(), sk::RigidbodyConstraints::None);
    ASSERT_FALSE(f.body->useGravity);
    GameManager::_flightState = FlightState::dead;
    f.Frames(1);
    EXPECT_TRUE(f.body->useGravity);
    EXPECT_FLOAT_EQ(f.body->drag, 0.01f);
    EXPECT_EQ(f.body->Constraints(), sk::RigidbodyConstraints::None);
    const auto& log = f.game.AudioLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().action, "stop");
    EXPECT_EQ(log.back().source, f.plane->GetGameObject()->Name());
    // Taken after the first dead frame and compared exactly more than a second later, so one
    // further thrust update would show.
    const float thrustAtCrash = f.plane->velocityToAdd;
    f.Frames(2);  // the explosion force (straight up: centred on the body) is integrated at the next step
    const float upAfterPush = f.body->Velocity().y;
    f.Seconds(1.0f);
    EXPECT_LT(f.body->Velocity().y, upAfterPush - 5.0f) << "falls freely under gravity";
    EXPECT_EQ(f.plane->velocityToAdd, thrustAtCrash) << "no thrust is computed once dead";
}

TEST(FlightModel, RayThatHitsNothingKeepsTheLastHeight) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Seconds(0.5f);
    const float lastHeight = f.plane->distance;
    // Shows that a real height was measured first. A height still at zero would also stay
    // unchanged and prove nothing.
    ASSERT_GT(lastHeight, 60.0f);
    f.plane->GetTransform().SetPosition({-50000.0f, 500.0f, -50000.0f});  // nothing below out here
    f.Frames(3);
    EXPECT_EQ(f.plane->distance, lastHeight);
    EXPECT_EQ(f.Manager().distancefromEarth, lastHeight);
}

// One way of steering: the flag handed to the fixture, the engine strength expected from it, and
// the name used for the test and in failure messages.
struct InputModeCase {
    bool forMobile;
    float engineVal;
    const char* name;
};

class InputMode : public ::testing::TestWithParam<InputModeCase> {};

TEST_P(InputMode, SelectsEngineStrengthAndSteeringSource) {
    FlightFixture f(scenes::TestGroundAir, 0, GetParam().forMobile);
    ASSERT_TRUE(f.plane);
    f.Seconds(0.5f);
    EXPECT_EQ(f.plane->engineVal, GetParam().engineVal);
    f.game.Input().SetAxis("Horizontal", 0.7f);
    // Axis and tilt are fed together with different values, so reading the wrong source gives 0.7
    // in place of -0.3 or the reverse. The tilt's y is -0.3, and adding 0.5 gives the expected
    // pitch of 0.2.
    f.game.Input().SetTilt({-0.3f, -0.5f + 0.2f, 0.0f});
    f.Frames(2);
    const glm::vec3 input = f.plane->SteeringInput();
    if (GetParam().forMobile) {
        EXPECT_NEAR(input.x, -0.3f, 1e-5f);
        EXPECT_NEAR(input.y, 0.2f, 1e-5f) << "tilt y + 0.5 is the pitch input";
    } else {
        EXPECT_NEAR(input.x, 0.7f, 1e-5f);
        EXPECT_NEAR(input.y, 0.0f, 1e-5f);
    }
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputModeCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const InputModeCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMode,
                         ::testing::Values(InputModeCase{false, 40.0f, "Axes"},
                                           InputModeCase{true, 80.0f, "Tilt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlightModel, ConstrainedAxesCarryNoVelocityAfterAStep) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.Seconds(0.5f);
    // The velocity is given in the plane's own axes and turned into world space. Of the sideways
    // 8, the downward 6 and the forward 30, only the forward part may survive the frames that
    // follow.
    f.body->SetVelocity(f.plane->GetTransform().TransformDirection({8.0f, -6.0f, 30.0f}));
    f.Frames(2);
    const glm::vec3 local = f.plane->GetTransform().InverseTransformDirection(f.body->Velocity());
    EXPECT_NEAR(local.x, 0.0f, 0.05f);
    EXPECT_NEAR(local.y, 0.0f, 0.05f);
    EXPECT_GT(local.z, 20.0f);
}

TEST(FlightModel, ControlSurfacesFollowTheSteering) {
    FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    f.game.Input().SetAxis("Horizontal", 0.5f);
    f.game.Input().SetAxis("Vertical", -1.0f);
    f.Frames(3);
    auto* wings = f.plane->GetGameObject()->GetComponentInChildren<FlightsWingsController>();
    ASSERT_TRUE(wings);
    // Must stop the test here, since the first element is read next.
    ASSERT_FALSE(wings->sideWings.empty());
    EXPECT_NEAR(sk::WrapAngle360(wings->sideWings[0]->GetTransform().LocalEulerAngles().x), 360.0f - 40.0f,
                0.01f);
    EXPECT_NEAR(wings->backWings->GetTransform().LocalEulerAngles().y, 10.0f, 0.01f);
    EXPECT_NEAR(wings->backSideLeft->GetTransform().LocalEulerAngles().x, 20.0f, 0.01f);
    // 340 degrees is -20, so the right surface mirrors the left one's 20.
    EXPECT_NEAR(wings->backSideRight->GetTransform().LocalEulerAngles().x, 340.0f, 0.01f);
}

class EveryPlane : public ::testing::TestWithParam<int> {};

TEST_P(EveryPlane, TakesOffFromTheRunwayWithinThirtySeconds) {
    FlightFixture f(scenes::TestGround, GetParam());
    ASSERT_TRUE(f.plane);
    f.Frames(2);
    StaticVariables::sliderVal = 1.0f;
    ASSERT_TRUE(f.Until([&] { return f.State() == FlightState::flying; }, 30.0f));
    // Take-off and climb share one budget of 30 s: the wait below gets what the game clock has
    // left, so a plane flying after 8 s has 22 s to reach a height of 30.
    f.game.Input().SetAxis("Vertical", -1.0f);
    EXPECT_TRUE(
        f.Until([&] { return f.plane->distance > 30.0f; }, 30.0f - static_cast<float>(sk::Time::GameTime())))
        << "plane " << GetParam() << " did not climb to 30 within 30 s of game time";
}

TEST_P(EveryPlane, RestsOnTheRunwayWithEveryControlSurfaceWired) {
    FlightFixture f(scenes::TestGround, GetParam());
    ASSERT_TRUE(f.plane);
    const float startY = f.plane->GetTransform().Position().y;
    f.Seconds(2.0f);
    EXPECT_NEAR(f.plane->GetTransform().Position().y, startY, 0.05f) << "sinks into or drops onto the runway";
    auto* wings = f.plane->GetGameObject()->GetComponentInChildren<FlightsWingsController>();
    ASSERT_TRUE(wings);
    // Checked before the loop, because an empty list would pass the loop without testing anything.
    EXPECT_GE(wings->sideWings.size(), 2u);
    for (const auto& aileron : wings->sideWings) EXPECT_TRUE(aileron);
    EXPECT_TRUE(wings->backWings);
    EXPECT_TRUE(wings->backSideLeft);
    EXPECT_TRUE(wings->backSideRight);
}

// The range's end is exclusive, so the planes are 0 to 9 and the tests are named Plane0 to Plane9.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPlane, ::testing::Range(0, 10),
                         [](const auto& info) { return "Plane" + std::to_string(info.param); });

}  // namespace
