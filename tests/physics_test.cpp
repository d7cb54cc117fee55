// Rigid bodies on the real engine: when pushes are integrated, how they scale with mass, gravity, drag,
// freezes, explosions, time scale 0, teleports and resting contact.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Time.h"
#include "support/PhysicsFixture.h"

namespace {

using sk::ForceMode;
using sk::RigidbodyConstraints;
using test::PhysicsFixture;
// The expectations below rely on 0.02 s: a force of 10 on a mass of 2 adds 10 / 2 * 0.02 = 0.1 per
// step.
constexpr float kStep = PhysicsFixture::kStep;

class Bodies : public PhysicsFixture {};

// Adds a push in every Update, as the flight model adds its thrust.
struct Pusher : sk::Component {
    glm::vec3 force{0.0f};
    void Update() override { GetGameObject()->GetComponent<sk::Rigidbody>()->AddForce(force); }
};

TEST_F(Bodies, AForceAddedInAFrameActsAtTheNextFixedStepAndNotBefore) {
    sk::Rigidbody* body = Body("b", {0, 0, 0}, 2.0f);
    auto* pusher = body->GetGameObject()->AddComponent<Pusher>();
    pusher->force = {10, 0, 0};
    engine.RunFrame(kStep);  // the step runs before the first Update, which adds the force
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    engine.RunFrame(kStep);  // integrates the first frame's force; this frame's Update adds another
    EXPECT_NEAR(body->Velocity().x, 10.0f / 2.0f * kStep, 1e-6f);

    pusher->force = glm::vec3(0.0f);
    // The second frame's Update left a push of 10 behind. Setting the pusher to zero affects later
    // Updates, not what is already waiting.
    engine.RunFrame(0.005f);  // no step: the second frame's force waits
    EXPECT_NEAR(body->Velocity().x, 0.1f, 1e-6f);
    // 0.005 + 0.015 completes one step, and the waiting push takes the speed from 0.1 to 0.2.
    engine.RunFrame(0.015f);
    EXPECT_NEAR(body->Velocity().x, 0.2f, 1e-6f);
    engine.RunFrame(kStep);
    EXPECT_NEAR(body->Velocity().x, 0.2f, 1e-6f) << "pushes are cleared once integrated";
}

TEST_F(Bodies, PushesOfOneFrameAddUpBeforeTheStep) {
    sk::Rigidbody* body = Body("b", {0, 0, 0}, 1.0f);
    engine.RunFrame(kStep);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    body->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    // The body has not turned, so its own z axis is the world's z axis.
    body->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    // Pushes are collected and leave the velocity alone until the step, unlike SetVelocity(),
    // which can be read back at once.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    engine.RunFrame(kStep);
    EXPECT_NEAR(body->Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, 3.0f, 1e-5f);
}

struct ModeCase {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one step of a push of 10 along x
};

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ScaleWithMassAsTheirUnitsSay) {
    const ModeCase& c = GetParam();
    sk::Rigidbody* body = Body("b", {0, 0, 0}, c.mass);
    engine.RunFrame(kStep);
    body->AddForce({10, 0, 0}, c.mode);
    engine.RunFrame(kStep);
    EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-5f);
    // The velocity is updated first and then used for the move. With the old velocity the body
    // would still be at the origin after this step.
    EXPECT_NEAR(body->Position().x, c.expectedSpeed * kStep, 1e-5f) << "the step moves with the new velocity";
}

// A test name allows letters, digits and underscores only: 0.01 reads 0_01.
std::string NumberInName(float value) {
    // Replaces the decimal point and nothing else, so the values in the tables must print without
    // a sign or an exponent.
    std::string text = ::testing::PrintToString(value);
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

const char* ModeName(ForceMode mode) {
    // There is no default branch, so a compiler can point out a mode that was added without a
    // name. The return below covers values outside the enum.
    switch (mode) {
        case ForceMode::Force:
            return "Force";
        case ForceMode::Acceleration:
            return "Acceleration";
        case ForceMode::Impulse:
            return "Impulse";
        case ForceMode::VelocityChange:
            return "VelocityChange";
    }
    return "?";
}

// GoogleTest finds this overload by argument type and uses it in messages in place of raw bytes.
// It has to stay in the namespace of ModeCase.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << ModeName(c.mode) << " on " << c.mass << " kg";
}

// Force is divided by mass and multiplied by the step: 10 / 4 * 0.02 = 0.05. Acceleration ignores
// the mass, 10 * 0.02 = 0.2. Impulse ignores the step, 10 / 4 = 2.5. VelocityChange ignores both
// and gives 10.
INSTANTIATE_TEST_SUITE_P(Table, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 2.0f, 10.0f / 2.0f * kStep},
                                           ModeCase{ForceMode::Force, 4.0f, 10.0f / 4.0f * kStep},
                                           ModeCase{ForceMode::Acceleration, 4.0f, 10.0f * kStep},
                                           ModeCase{ForceMode::Impulse, 2.0f, 5.0f},
                                           ModeCase{ForceMode::Impulse, 4.0f, 2.5f},
                                           ModeCase{ForceMode::VelocityChange, 4.0f, 10.0f}),
                         [](const auto& info) {
                             return ModeName(info.param.mode) + std::string("On") +
                                    NumberInName(info.param.mass) + "Kg";
                         });

TEST_F(Bodies, GravityActsOnlyWhileSwitchedOn) {
    sk::Rigidbody* body = Body("b", {0, 100, 0}, 3.0f, true);
    // Five steps make 0.1 s, so the body falls at 0.981.
    Steps(5);
    const float g = 9.81f;
    EXPECT_NEAR(body->Velocity().y, -g * 5 * kStep, 1e-4f) << "the same for any mass";
    // Switching gravity off stops the gain in speed but does not take away what was gained.
    body->useGravity = false;
    Steps(5);
    EXPECT_NEAR(body->Velocity().y, -g * 5 * kStep, 1e-4f);
    body->useGravity = true;
    // The weaker gravity applies to the next steps alone: 0.1 s at 1 adds 0.1, for -1.081 in
    // total.
    world->SetGravity({0, -1, 0});
    Steps(5);
    EXPECT_NEAR(body->Velocity().y, -g * 5 * kStep - 5 * kStep, 1e-4f);
}

struct DragCase {
    float drag;
};

class Drag : public PhysicsFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, ShrinksSpeedByOneMinusDragTimesStepEachStep) {
    sk::Rigidbody* body = Body("b", {0, 0, 0});
    body->drag = GetParam().drag;
    body->SetVelocity({0, 0, 10});
    Steps(50);
    // With drag 1 the factor per step is 0.98, and 10 * 0.98^50 is about 3.64. A true exponential
    // decay would give about 3.68, outside the tolerance, so the formula itself is pinned. Drag 0
    // must leave the speed as it was.
    EXPECT_NEAR(body->Velocity().z, 10.0f * std::pow(1.0f - GetParam().drag * kStep, 50.0f), 1e-3f);
}

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << "drag " << c.drag;
}

INSTANTIATE_TEST_SUITE_P(Table, Drag, ::testing::Values(DragCase{0.0f}, DragCase{0.01f}, DragCase{1.0f}),
                         [](const auto& info) { return "Drag" + NumberInName(info.param.drag); });

TEST_F(Bodies, VelocityReadsBackAndMovesTheBodyEachStep) {
    sk::Rigidbody* body = Body("b", {1, 2, 3});
    body->SetVelocity({5, 0, -2});
    EXPECT_EQ(body->Velocity(), glm::vec3(5, 0, -2));
    Steps(10);
    EXPECT_NEAR(body->GetTransform().Position().x, 1.0f + 5.0f * 10 * kStep, 1e-4f);
    EXPECT_NEAR(body->GetTransform().Position().z, 3.0f - 2.0f * 10 * kStep, 1e-4f);
}

struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    // True where the body must be able to move, the reverse of the freeze flags. rotationFree
    // reads the same way.
    glm::bvec3 positionFree;
    glm::bvec3 rotationFree;
};

class Freezes : public PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezes, HoldUnderForcesTorquesAndGravity) {
    const FreezeCase& c = GetParam();
    sk::Rigidbody* body = Body("b", {0, 10, 0}, 1.0f, true);
    body->SetConstraints(c.constraints);
    // Pushes are used up by the step, so they are added anew before each frame.
    for (int i = 0; i < 25; ++i) {
        // No component is zero, so an axis that is not frozen has something to move it. On y the 4
        // upwards does not cancel gravity's 9.81, and the body still moves.
        body->AddForce({3, 4, 5});
        body->AddTorque({1, 2, 3});
        engine.RunFrame(kStep);
    }
    const glm::vec3 moved = body->GetTransform().Position() - glm::vec3(0, 10, 0);
    const glm::vec3 spin = body->AngularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        if (c.positionFree[axis]) {
            EXPECT_GT(std::abs(moved[axis]), 0.01f);
        } else {
            // Compared exactly: a frozen axis must not creep at all, even by rounding.
            EXPECT_EQ(moved[axis], 0.0f);
            EXPECT_EQ(body->Velocity()[axis], 0.0f);
        }
        if (c.rotationFree[axis])
            EXPECT_GT(std::abs(spin[axis]), 0.01f);
        else
            EXPECT_EQ(spin[axis], 0.0f);
    }
    if (c.constraints == RigidbodyConstraints::FreezeAll) {
        // With everything frozen the rotation must still be the identity it started with.
        EXPECT_EQ(body->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    }
}

void PrintTo(const FreezeCase& c, std::ostream* os) {
    *os << c.name;
}

// The names become part of the test names, which is why they contain no spaces or signs. Flags are
// combined with |, and the mixed case checks that position and rotation are held independently on
// different axes.
INSTANTIATE_TEST_SUITE_P(
    Table, Freezes,
    ::testing::Values(
        FreezeCase{"none", RigidbodyConstraints::None, {true, true, true}, {true, true, true}},
        FreezeCase{
            "positionY", RigidbodyConstraints::FreezePositionY, {true, false, true}, {true, true, true}},
        FreezeCase{"positionXZ_rotationXZ",
                   RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                       RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ,
                   {false, true, false},
                   {false, true, false}},
        FreezeCase{
            "rotation", RigidbodyConstraints::FreezeRotation, {true, true, true}, {false, false, false}},
        FreezeCase{"all", RigidbodyConstraints::FreezeAll, {false, false, false}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ReleasingFreezesLetsTheBodyMoveAgain) {
    sk::Rigidbody* body = Body("b", {0, 10, 0}, 1.0f, true);
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    Steps(5);
    EXPECT_EQ(body->GetTransform().Position().y, 10.0f);
    // After five steps at rest the body must start to fall from the release alone, without another
    // push to set it going.
    body->SetConstraints(RigidbodyConstraints::None);
    Steps(5);
    EXPECT_LT(body->GetTransform().Position().y, 10.0f);
}

struct ExplosionCase {
    const char* name;
    glm::vec3 centre;  // the body sits at the origin
    glm::vec3 expectedVelocity;
};

class Explosions : public PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

// The push is 100 * (1 - distance / 10), applied for 0.02 s to 2 kg. At distance 5 that is 50 *
// 0.02 / 2 = 0.5, at distance 2 it is 0.8.
TEST_P(Explosions, PushAwayWithLinearFalloffAndNothingBeyondTheRadius) {
    const ExplosionCase& c = GetParam();
    sk::Rigidbody* body = Body("b", {0, 0, 0}, 2.0f);
    engine.RunFrame(kStep);
    body->AddExplosionForce(100.0f, c.centre, 10.0f);  // a force: 100 N at the centre, 0.02 s, 2 kg
    engine.RunFrame(kStep);
    const glm::vec3 v = body->Velocity();
    EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-5f);
    EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-5f);
}

void PrintTo(const ExplosionCase& c, std::ostream* os) {
    *os << c.name;
}

// A centre right on the body gives no direction, and the push then goes straight up. At distance
// 15 the falloff would be negative, so it has to stop at zero instead of pulling the body in.
INSTANTIATE_TEST_SUITE_P(Table, Explosions,
                         ::testing::Values(ExplosionCase{"atTheBody", {0, 0, 0}, {0, 1.0f, 0}},
                                           ExplosionCase{"halfway", {-5, 0, 0}, {0.5f, 0, 0}},
                                           ExplosionCase{"belowNearby", {0, -2, 0}, {0, 0.8f, 0}},
                                           ExplosionCase{"atTheRadius", {0, 0, 10}, {0, 0, 0}},
                                           ExplosionCase{"beyond", {0, 0, -15}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, TimeScaleZeroFreezesBodies) {
    sk::Rigidbody* body = Body("b", {0, 50, 0}, 1.0f, true);
    body->SetVelocity({4, 0, 0});
    Steps(3);
    // Taken before the pause and compared exactly afterwards, so even a single step during the
    // pause would show.
    const glm::vec3 position = body->GetTransform().Position();
    const glm::vec3 velocity = body->Velocity();
    sk::Time::SetTimeScale(0.0f);
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    // Frames run but no fixed step does, so the push added above is neither applied nor dropped.
    Steps(30);
    EXPECT_EQ(body->GetTransform().Position(), position);
    EXPECT_EQ(body->Velocity(), velocity);
    // The scale is global and has to go back to 1 before the next step can run, and so that it
    // does not stay at 0 for whatever runs afterwards.
    sk::Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_NEAR(body->Velocity().y, velocity.y + 100.0f - 9.81f * kStep, 1e-3f) << "the push waited";
}

TEST_F(Bodies, ATransformMovedByCodeTeleportsTheBodyKeepingItsVelocity) {
    sk::Rigidbody* body = Body("b", {0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Steps(5);
    body->GetTransform().SetPosition({100, 20, 0});
    // A quarter turn about y brings the forward axis from +z to +x. The velocity is in world space
    // and must not turn with it.
    body->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Steps(1);
    // The step starts from the new place: 100 + 1 * 0.02.
    EXPECT_NEAR(body->GetTransform().Position().x, 100.0f + kStep, 1e-4f);
    EXPECT_NEAR(body->GetTransform().Position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(Bodies, ADynamicBodyRestsOnAStaticBoxAndIsPushedByAKinematicOne) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    sk::Rigidbody* ball = Body("ball", {0, 3, 0}, 1.0f, true);  // radius 0.5
    // Three seconds, time for the ball to drop from 3 and settle. The box's top is at y 0, so its
    // centre comes to rest at its radius, 0.5.
    Steps(150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball->Velocity().y, 0.0f, 0.05f);

    sk::Rigidbody* paddle = Body("paddle", {5, 0.5f, 0});
    paddle->isKinematic = true;
    // One step with the paddle as a kinematic body before it starts to move.
    Steps(1);
    for (int i = 0; i < 45; ++i) {
        // Small moves of 0.1 per step keep the paddle from jumping past the ball. 45 of them bring
        // it from 5 to 0.5.
        paddle->GetTransform().Translate({-0.1f, 0, 0});
        engine.RunFrame(kStep);
    }
    EXPECT_NEAR(paddle->GetTransform().Position().x, 0.5f, 1e-4f)
        << "kinematic bodies follow their transform";
    EXPECT_NEAR(paddle->GetTransform().Position().y, 0.5f, 1e-4f);
    // The paddle is also a sphere of radius 0.5, so its front is at x 0 and the ball's centre
    // should be near -0.5 or beyond. The limit leaves a little room for overlap.
    EXPECT_LT(ball->GetTransform().Position().x, -0.4f) << "the ball was pushed ahead of the paddle";
}

}  // namespace
