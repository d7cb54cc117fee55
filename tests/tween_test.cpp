/*
 * Checks the tween service from its plain functions up to whole runs. Curves, argument sets and
 * the clock are called directly with numbers. From the move tests on, a fixture builds an engine
 * with the tween module and a target object; a test issues a request, steps a number of fixed
 * frames and compares the object or the recorded callbacks with values worked out from the elapsed
 * time. The error log outlives a single test, so it is cleared before tests that look at it, and
 * tests that provoke errors clear it again before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Tintable.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenModule.h"
#include "support/EngineRig.h"

namespace {

// The fixed step turns durations into whole frame counts: 0.5 s is 30 frames, 0.1 s is 6.
constexpr float kFrame = 1.0f / 60.0f;
// Tolerance for positions at rest or just arrived; checks in the middle of a run mostly allow 1e-3
// or more.
constexpr float kNear = 1e-4f;

// Receives completion and update calls by name.
class Receiver : public sk::Component {
public:
    // Each entry carries the frame number, so one comparison proves the number of calls, their
    // order and their timing.
    std::vector<std::string> calls;
    std::vector<float> values;
    void Done() { calls.push_back("Done@" + std::to_string(sk::Time::FrameCount())); }
    void OnValue(float v) { values.push_back(v); }
    // Tween requests name their callbacks as strings, and this table ties those strings to member
    // functions. It is built on the first call and then shared by all instances.
    const sk::MethodTable& Methods() const override {
        static const auto table =
            sk::MethodTable().Add("Done", &Receiver::Done).Add("OnValue", &Receiver::OnValue);
        return table;
    }
};

// A colour carrier like a UI image.
class Tint : public sk::Component, public sk::Tintable {
public:
    // The channels differ from one another, so a fade that wrote to red, green or blue instead of
    // the opacity would show.
    glm::vec4 color{0.2f, 0.4f, 0.6f, 1.0f};
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& c) override { color = c; }
};

// The rig is declared first because members are initialised in order of declaration, and both
// `engine` and `tweens` are read from it.
struct Fixture {
    test::EngineRig rig{{.tween = true}};
    sk::Engine& engine = *rig.engine;
    sk::TweenModule* tweens = rig.tweens;
    sk::GameObject* obj = nullptr;
    Receiver* receiver = nullptr;

    Fixture() {
        // Errors left by an earlier test would otherwise fail this one in the destructor.
        sk::log::ClearErrors();
        // The scope lasts until the constructor returns, so it covers both the object and its
        // component.
        sk::Engine::BuildScope build;
        obj = sk::GameObject::Create("target");
        receiver = obj->AddComponent<Receiver>();
    }
    // Turns any leftover log error into a test failure. The call to front() sits in the message,
    // which is evaluated only when the check fails, so an empty list is never read.
    ~Fixture() { EXPECT_TRUE(sk::log::Errors().empty()) << sk::log::Errors().front(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    // Rounds to the nearest frame, so a product that lands just under a whole number does not lose
    // one. 0.25 s gives 15 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    glm::vec3 Pos() const { return obj->GetTransform().Position(); }
    glm::vec3 Scale() const { return obj->GetTransform().LocalScale(); }
};

// Largest difference between two sets of Euler angles, the short way round each axis.
float AngleGap(const glm::vec3& a, const glm::vec3& b) {
    float gap = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Full turns are removed first, then the shorter way is taken. 350 against 10 gives d =
        // 340 and a gap of 20; -30 against 330 gives 360, which becomes 0.
        const float d = std::fmod(std::fabs(a[i] - b[i]), 360.0f);
        gap = std::max(gap, std::min(d, 360.0f - d));
    }
    return gap;
}

// ---- curves ------------------------------------------------------------------------------------------

struct CurveCase {
    int number;
    const char* name;
    // Expected values at progress 0.25, 0.5 and 0.8. The last is not 0.75 because a symmetric
    // in-out curve there only mirrors its value at 0.25, which would prove little.
    float at25, at50, at80;
};
// Reference values worked out from the textbook equations (back 1.70158, elastic period 0.3 / 0.45).
const CurveCase kCurves[] = {
    {0, "easeInQuad", 0.062500f, 0.250000f, 0.640000f},
    {1, "easeOutQuad", 0.437500f, 0.750000f, 0.960000f},
    {2, "easeInOutQuad", 0.125000f, 0.500000f, 0.920000f},
    {3, "easeInCubic", 0.015625f, 0.125000f, 0.512000f},
    {4, "easeOutCubic", 0.578125f, 0.875000f, 0.992000f},
    {5, "easeInOutCubic", 0.062500f, 0.500000f, 0.968000f},
    {6, "easeInQuart", 0.003906f, 0.062500f, 0.409600f},
    {7, "easeOutQuart", 0.683594f, 0.937500f, 0.998400f},
    {8, "easeInOutQuart", 0.031250f, 0.500000f, 0.987200f},
    {9, "easeInQuint", 0.000977f, 0.031250f, 0.327680f},
    {10, "easeOutQuint", 0.762695f, 0.968750f, 0.999680f},
    {11, "easeInOutQuint", 0.015625f, 0.500000f, 0.994880f},
    {12, "easeInSine", 0.076120f, 0.292893f, 0.690983f},
    {13, "easeOutSine", 0.382683f, 0.707107f, 0.951057f},
    {14, "easeInOutSine", 0.146447f, 0.500000f, 0.904508f},
    {15, "easeInExpo", 0.005524f, 0.031250f, 0.250000f},
    {16, "easeOutExpo", 0.823223f, 0.968750f, 0.996094f},
    {17, "easeInOutExpo", 0.015625f, 0.500000f, 0.992188f},
    {18, "easeInCirc", 0.031754f, 0.133975f, 0.400000f},
    {19, "easeOutCirc", 0.661438f, 0.866025f, 0.979796f},
    {20, "easeInOutCirc", 0.066987f, 0.500000f, 0.958258f},
    {21, "linear", 0.250000f, 0.500000f, 0.800000f},
    {22, "spring", 0.663337f, 1.051016f, 0.972358f},
    {23, "easeInBounce", 0.027344f, 0.234375f, 0.697500f},
    {24, "easeOutBounce", 0.472656f, 0.765625f, 0.940000f},
    {25, "easeInOutBounce", 0.117188f, 0.500000f, 0.886250f},
    {26, "easeInBack", -0.064137f, -0.087698f, 0.294198f},
    {27, "easeOutBack", 0.817410f, 1.087697f, 1.046451f},
    {28, "easeInOutBack", -0.099682f, 0.500000f, 1.092556f},
    {29, "easeInElastic", -0.005524f, -0.015625f, -0.125000f},
    {30, "easeOutElastic", 0.911612f, 1.015625f, 1.001953f},
    {31, "easeInOutElastic", 0.011969f, 0.500000f, 1.003906f},
};

TEST(TweenCurves, EveryCurveHasItsNumberNameEndsAndShape) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        const auto byNumber = sk::EaseFromNumber(c.number);
        // Must stop the test here, since the value is dereferenced below.
        ASSERT_TRUE(byNumber.has_value());
        // Compares two optionals, so an unknown name yields an empty one and fails against the
        // number's curve.
        EXPECT_EQ(sk::EaseFromName(c.name), byNumber);
        const sk::Ease e = *byNumber;
        // The ends must be exact, which a bare formula does not ensure: easeInExpo as 2^(10(p -
        // 1)) gives about 0.00098 at p = 0.
        EXPECT_EQ(sk::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(sk::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(sk::Evaluate(e, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(sk::Evaluate(e, 1.5f), 1.0f);
        // The table is rounded to six decimals, hence a small tolerance here and exact checks at
        // the ends.
        EXPECT_NEAR(sk::Evaluate(e, 0.25f), c.at25, 2e-5f);
        EXPECT_NEAR(sk::Evaluate(e, 0.5f), c.at50, 2e-5f);
        EXPECT_NEAR(sk::Evaluate(e, 0.8f), c.at80, 2e-5f);
        // A run lands exactly on its end value, whatever the numbers.
        EXPECT_EQ(sk::EaseBetween(e, 0.1f, 0.3f, 1.0f), 0.3f);
    }
    // Punch has the next number after the table but is kept out of it, because it returns to 0 at
    // full progress and would fail the loop's check for 1.
    EXPECT_EQ(sk::EaseFromNumber(32), sk::Ease::punch);
    EXPECT_EQ(sk::EaseFromNumber(33), std::nullopt);
    // Names match without regard to case, but a name cut short finds nothing.
    EXPECT_EQ(sk::EaseFromName("EASEOUTEXPO"), sk::Ease::easeOutExpo);
    EXPECT_EQ(sk::EaseFromName("easeOutExp"), std::nullopt);
}

TEST(TweenCurves, SpringOvershootsAndSettles) {
    // (p + sin(pi p (0.2 + 2.5 p^3)) (1 - p)^2.2) (1 + 1.2 (1 - p)), worked out by hand.
    EXPECT_NEAR(sk::EaseBetween(sk::Ease::spring, 10.0f, 20.0f, 0.5f), 20.51016f, 1e-3f);
    // Traced at p = 0.1: the sine term is about 0.0636, times 0.9^2.2 about 0.0504; adding p gives
    // 0.1504, and the last factor 2.08 brings it to 0.3129.
    EXPECT_NEAR(sk::Evaluate(sk::Ease::spring, 0.1f), 0.312877f, 2e-5f);
    float peak = 0.0f;
    // Samples 101 points. The value at 0.5 is 1.051016, which already clears the limit below.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, sk::Evaluate(sk::Ease::spring, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

TEST(TweenCurves, PunchShape) {
    // The values fit 2^(-10p) sin(2 pi p / 0.3). At p = 0.1 that is 0.5 times sin(120 degrees), or
    // 0.433013; at 0.25 the sine has turned negative, so the swing goes below the start.
    struct Case {
        float p, expected;
    } cases[] = {{0.05f, 0.612372f}, {0.1f, 0.433013f}, {0.25f, -0.153093f}, {0.5f, -0.027063f}};
    for (const Case& c : cases) {
        // Checked at two amplitudes to show that the shape scales in proportion to its first
        // argument.
        EXPECT_NEAR(sk::PunchShape(1.0f, c.p), c.expected, 2e-5f) << c.p;
        EXPECT_NEAR(sk::PunchShape(0.5f, c.p), 0.5f * c.expected, 2e-5f) << c.p;
    }
    // At both ends and outside them the offset is exactly 0, so a finished punch leaves nothing
    // behind on the value it was added to.
    for (float p : {-1.0f, 0.0f, 1.0f, 2.0f}) EXPECT_EQ(sk::PunchShape(3.0f, p), 0.0f) << p;
    EXPECT_EQ(sk::Evaluate(sk::Ease::punch, 0.0f), 0.0f);
    EXPECT_EQ(sk::Evaluate(sk::Ease::punch, 1.0f), 0.0f);
}

// ---- parameters ------------------------------------------------------------------------------------

TEST(TweenArgs, KeysIgnoreCaseAndNumbersTakeAnyForm) {
    // No fixture is used here, so the shared error list is cleared by hand before the final check
    // that it stayed empty.
    sk::log::ClearErrors();
    // The numbers come in as int, float, double and unsigned, and the keys in mixed case. 27 is
    // the number of easeOutBack in the curve table.
    const sk::TweenArgs args{{"easeType", 27},
                             {"LoopType", "PINGPONG"},
                             {"ignoreTimeScale", true},
                             {"x", 2},
                             {"Y", 2.5f},
                             {"z", 3.25},
                             {"time", 1u}};
    EXPECT_EQ(args.EaseType(), sk::Ease::easeOutBack);
    EXPECT_EQ(args.Loop(), sk::LoopType::pingPong);
    EXPECT_TRUE(args.Flag("ignoretimescale", false));
    EXPECT_EQ(args.Number("X", 0.0f), 2.0f);
    EXPECT_EQ(args.Number("y", 0.0f), 2.5f);
    EXPECT_EQ(args.Number("Z", 0.0f), 3.25f);
    EXPECT_EQ(args.Number("time", 0.0f), 1.0f);

    // The extra parentheses keep the braced list together; without them the preprocessor would
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ((sk::TweenArgs{{"easetype", "easeInBounce"}}).EaseType(), sk::Ease::easeInBounce);
    EXPECT_EQ((sk::TweenArgs{{"easetype", sk::Ease::spring}}).EaseType(), sk::Ease::spring);
    EXPECT_EQ((sk::TweenArgs{{"looptype", 1}}).Loop(), sk::LoopType::loop);
    // An empty set shows the defaults that a request gets when it names neither a curve nor a
    // loop.
    EXPECT_EQ(sk::TweenArgs{}.EaseType(), sk::Ease::easeOutExpo);
    EXPECT_EQ(sk::TweenArgs{}.Loop(), sk::LoopType::none);

    sk::TweenArgs replaced;
    // Both spellings are the same key, so the second call overwrites the first: one entry remains
    // and it holds 4.
    replaced.Set("Time", 1).Set("TIME", 4);
    EXPECT_EQ(replaced.Entries().size(), 1u);
    EXPECT_EQ(replaced.Number("time", 0.0f), 4.0f);
    EXPECT_TRUE(sk::log::Errors().empty());
}

TEST(TweenArgs, ValuesOfTheWrongKindAreReportedAndDefaulted) {
    sk::log::ClearErrors();
    // One mistake of each kind: text where a number belongs, a curve name that does not exist, and
    // a loop number out of range.
    const sk::TweenArgs args{{"time", "long"}, {"easetype", "wobbly"}, {"looptype", 7}};
    EXPECT_EQ(args.Number("time", 1.0f), 1.0f);
    EXPECT_EQ(args.EaseType(), sk::Ease::easeOutExpo);
    EXPECT_EQ(args.Loop(), sk::LoopType::none);
    // Each of the three reads above adds one error and still returns a usable default.
    EXPECT_EQ(sk::log::Errors().size(), 3u);
    sk::log::ClearErrors();
}

// ---- the clock -----------------------------------------------------------------------------------------

TEST(TweenClock, LoopsAndPingPongsOverTime) {
    // `at` counts seconds from the end of the delay, not from the first Advance. With the default
    // duration of one second, ping-pong at 3.9 is 1.9 into its two-second cycle, so it is on the
    // way back at 0.1.
    struct Case {
        sk::LoopType loop;
        double at;
        float progress;
    } cases[] = {
        {sk::LoopType::none, 0.25, 0.25f},     {sk::LoopType::none, 5.0, 1.0f},
        {sk::LoopType::loop, 0.25, 0.25f},     {sk::LoopType::loop, 1.25, 0.25f},
        {sk::LoopType::loop, 7.75, 0.75f},     {sk::LoopType::pingPong, 0.25, 0.25f},
        {sk::LoopType::pingPong, 1.25, 0.75f}, {sk::LoopType::pingPong, 2.25, 0.25f},
        {sk::LoopType::pingPong, 3.9, 0.1f},
    };
    for (const Case& c : cases) {
        sk::TweenTiming timing;
        timing.loop = c.loop;
        timing.delay = 0.5f;
        sk::TweenClock clock(timing);
        // 0.4 of the 0.5 s delay has passed, so the clock is not active yet.
        EXPECT_FALSE(clock.Advance(0.4).active);
        // Brings the total to 0.6 s. The 0.1 s beyond the delay must go into progress, or runs
        // would finish late by the remainder of a frame.
        const sk::TweenStep first = clock.Advance(0.2);
        EXPECT_TRUE(first.begins);
        EXPECT_NEAR(first.progress, 0.1f, 1e-6f) << "time past the delay counts";
        // Takes off the 0.1 s already counted. For `at` 7.75 this is a single step of 7.65 s, so
        // the clock has to cope with several loops passing in one call.
        const sk::TweenStep step = clock.Advance(c.at - 0.1);
        EXPECT_NEAR(step.progress, c.progress, 1e-5f) << sk::LoopTypeName(c.loop) << " at " << c.at;
        // Looping clocks do not report an end, however far they have gone; of the cases here only
        // the plain one at 5.0 does.
        EXPECT_EQ(step.ends, c.loop == sk::LoopType::none && c.at >= 1.0);
    }
}

// ---- moves -----------------------------------------------------------------------------------------------

TEST(TweenMove, MoveToWaitsItsDelayThenArrivesOnTime) {
    Fixture f;
    f.obj->GetTransform().SetPosition({1, 2, 3});
    // Start and end share no frame: 30 frames of delay are followed by 30 frames of movement.
    sk::Tween::MoveTo(f.obj, {{"x", 5}, {"time", 0.5}, {"delay", 0.5}, {"easetype", "linear"}});
    f.Seconds(0.5f);
    EXPECT_NEAR(f.Pos().x, 1.0f, kNear);
    f.Seconds(0.25f);
    // Halfway on a linear curve from 1 to 5.
    EXPECT_NEAR(f.Pos().x, 3.0f, 1e-3f);
    EXPECT_TRUE(sk::Tween::IsRunning(f.obj));
    f.Seconds(0.25f);
    EXPECT_EQ(f.Pos(), glm::vec3(5, 2, 3)) << "axes not given keep their value";
    EXPECT_FALSE(sk::Tween::IsRunning(f.obj));
    // A finished run must also leave the module's list, not merely stop answering as running.
    EXPECT_EQ(f.tweens->RunCount(), 0u);
}

TEST(TweenMove, DefaultsAreOneSecondOnEaseOutExpo) {
    Fixture f;
    // Neither a time nor a curve is given, so the checks below rest on the defaults. The target
    // comes as one vector instead of single axes.
    sk::Tween::MoveTo(f.obj, {{"position", glm::vec3(10, 20, 30)}});
    f.Seconds(0.5f);
    // easeOutExpo at half time is 1 - 2^-5 = 0.96875.
    EXPECT_NEAR(f.Pos().x, 10.0f * 0.96875f, 1e-2f);
    f.Seconds(0.5f);
    EXPECT_EQ(f.Pos(), glm::vec3(10, 20, 30));
}

TEST(TweenMove, IsLocalMovesRelativeToTheParent) {
    Fixture f;
    sk::GameObject* child = sk::GameObject::Create("child", &f.obj->GetTransform());
    f.obj->GetTransform().SetPosition({100, 0, 0});
    // Both runs overlap. The child's run writes its local position, so the parent's move carries
    // it along to world y 7; a run holding a world position would fight the parent.
    sk::Tween::MoveTo(child, {{"x", 5}, {"islocal", true}, {"time", 0.1}});
    sk::Tween::MoveTo(f.obj, {{"y", 7}, {"time", 0.1}});
    f.Seconds(0.2f);
    EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(child->GetTransform().Position(), glm::vec3(105, 7, 0));
}

TEST(TweenMove, TimeScaleZeroHoldsScaledRunsOnly) {
    Fixture f;
    sk::GameObject* real = sk::GameObject::Create("real");
    sk::Time::SetTimeScale(0.0f);
    sk::Tween::MoveTo(f.obj, {{"x", 1}, {"time", 1}});
    // The moving object has no Receiver, so the completion call is directed to the fixture's
    // object.
    sk::Tween::MoveTo(real, {{"x", 1},
                             {"time", 1},
                             {"ignoretimescale", true},
                             {"oncomplete", "Done"},
                             {"oncompletetarget", f.obj}});
    // Twice the duration, which also shows that the real-time run completes once and is not called
    // again.
    f.Seconds(2.0f);
    EXPECT_EQ(f.Pos().x, 0.0f);
    EXPECT_EQ(real->GetTransform().Position().x, 1.0f);
    EXPECT_EQ(f.receiver->calls.size(), 1u);
    // The held run resumes with its full second still ahead, since no time was counted while the
    // scale was zero.
    sk::Time::SetTimeScale(1.0f);
    f.Seconds(1.0f);
    EXPECT_EQ(f.Pos().x, 1.0f);
}

TEST(TweenMove, LoopRestartsAndPingPongSwingsWithoutEnd) {
    // With the default time of one second, ping-pong at 11.75 is 1.75 into its two-second cycle,
    // giving 0.25. The plain loop is sampled away from whole seconds, where x jumps from 1 back to
    // 0.
    struct Case {
        const char* loop;
        float seconds, x;
    } cases[] = {{"loop", 0.25f, 0.25f},     {"loop", 1.5f, 0.5f},       {"loop", 10.25f, 0.25f},
                 {"pingPong", 0.25f, 0.25f}, {"pingPong", 1.25f, 0.75f}, {"pingPong", 2.5f, 0.5f},
                 {"pingPong", 11.75f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loop) + " after " + std::to_string(c.seconds));
        // A new fixture for each case, because these runs do not finish and would otherwise still
        // be moving the object in the next one.
        Fixture f;
        sk::Tween::MoveTo(
            f.obj, {{"x", 1}, {"easetype", sk::Ease::linear}, {"looptype", c.loop}, {"oncomplete", "Done"}});
        f.Seconds(c.seconds);
        EXPECT_NEAR(f.Pos().x, c.x, 1e-3f);
        EXPECT_TRUE(sk::Tween::IsRunning(f.obj));
        EXPECT_TRUE(f.receiver->calls.empty()) << "a looping run never ends by itself";
    }
}

TEST(TweenMove, MoveFromPlacesAtOnceEvenWithADelayAndComesBack) {
    Fixture f;
    sk::GameObject* child = sk::GameObject::Create("child", &f.obj->GetTransform());
    f.obj->GetTransform().SetPosition({10, 0, 0});
    child->GetTransform().SetLocalPosition({1, 2, 3});
    // The given y is the starting point; the position held at the time of the call becomes the
    // end.
    sk::Tween::MoveFrom(
        child, {{"y", 1000}, {"time", 0.4}, {"islocal", true}, {"delay", 0.5}, {"easetype", "spring"}});
    // Checked before a single frame has run, so neither the delay nor the first update may hold
    // back the placement.
    EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(1, 1000, 3));
    f.Seconds(0.5f);
    // The wide tolerance allows for the 998 units of travel, which magnify any tiny amount of time
    // past the delay.
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 1000.0f, 0.1f);
    f.Seconds(0.4f);
    // The spring overshoots on its way, yet the last step must restore the old position exactly.
    EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST(TweenMove, MoveFromWithLoopRestartsFromTheGivenValues) {
    Fixture f;
    sk::Tween::MoveFrom(
        f.obj, {{"x", 0.03}, {"easetype", "linear"}, {"looptype", "loop"}, {"ignoreTimeScale", true}});
    // Scaled time stands still, so the movement seen below can only come from real time.
    sk::Time::SetTimeScale(0.0f);
    f.Seconds(2.25f);
    // After 2.25 s the third pass is a quarter done: from 0.03 towards 0 leaves three quarters of
    // 0.03.
    EXPECT_NEAR(f.Pos().x, 0.03f * 0.75f, 1e-4f);
}

TEST(TweenMove, MoveByAndMoveAddFollowTheObjectsOwnAxes) {
    // For moves, by and add give the same result, unlike for scale, so one set of checks serves
    // both.
    for (bool add : {false, true}) {
        Fixture f;
        f.obj->GetTransform().SetPosition({1, 1, 1});
        f.obj->GetTransform().SetEulerAngles({0, 90, 0});  // own x points along world -z
        const sk::TweenArgs args{{"x", 2}, {"y", 3}, {"time", 0.5}, {"easetype", "linear"}};
        add ? sk::Tween::MoveAdd(f.obj, args) : sk::Tween::MoveBy(f.obj, args);
        f.Seconds(0.25f);
        EXPECT_NEAR(f.Pos().y, 2.5f, 1e-3f);
        f.Seconds(0.25f);
        const glm::vec3 p = f.Pos();
        // The own x of 2 becomes -2 on world z, taking 1 to -1. Turning about y leaves the y axis
        // alone, so 1 + 3 = 4, and world x does not change.
        EXPECT_NEAR(p.x, 1.0f, kNear);
        EXPECT_NEAR(p.y, 4.0f, kNear);
        EXPECT_NEAR(p.z, -1.0f, kNear);
    }
}

TEST(TweenMove, MoveByPingPongSwingsBackToTheStart) {
    Fixture f;
    // The time covers one leg, so a full swing takes 4 s. At 5 s the run is halfway up its third
    // leg, at 7.5.
    sk::Tween::MoveBy(f.obj, {{"y", 15}, {"time", 2}, {"looptype", "pingPong"}, {"easetype", "linear"}});
    f.Seconds(2.0f);
    EXPECT_NEAR(f.Pos().y, 15.0f, 0.01f);
    f.Seconds(2.0f);
    EXPECT_NEAR(f.Pos().y, 0.0f, 0.01f);
    f.Seconds(1.0f);
    EXPECT_NEAR(f.Pos().y, 7.5f, 0.01f);
}

// ---- scale, rotation, punch -------------------------------------------------------------------------

TEST(TweenScale, ToFromByAndAddEndWhereTheyShould) {
    enum class Op { To, From, By, Add };
    // atStart is the scale right after the request, before any frame. From differs from the others
    // there because it applies the given values at once. By multiplies, so 2 becomes 6 and 1; Add
    // sums, so 2 becomes 5 and 2.5. The z axis is not given and stays 2 in each case.
    struct Case {
        Op op;
        glm::vec3 atStart, atEnd;
    } cases[] = {
        {Op::To, {2, 2, 2}, {3, 0.5f, 2}},
        {Op::From, {3, 0.5f, 2}, {2, 2, 2}},
        {Op::By, {2, 2, 2}, {6, 1, 2}},
        {Op::Add, {2, 2, 2}, {5, 2.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        Fixture f;
        f.obj->GetTransform().SetLocalScale({2, 2, 2});
        const sk::TweenArgs args{{"x", 3}, {"y", 0.5}, {"time", 0.5}, {"islocal", true}};
        switch (c.op) {
            case Op::To:
                sk::Tween::ScaleTo(f.obj, args);
                break;
            case Op::From:
                sk::Tween::ScaleFrom(f.obj, args);
                break;
            case Op::By:
                sk::Tween::ScaleBy(f.obj, args);
                break;
            case Op::Add:
                sk::Tween::ScaleAdd(f.obj, args);
                break;
        }
        EXPECT_EQ(f.Scale(), c.atStart);
        f.Seconds(0.25f);
        // Only says that the run has left its start; the default curve is already near its end at
        // half time.
        EXPECT_NE(f.Scale(), c.atStart);
        f.Seconds(0.25f);
        EXPECT_EQ(f.Scale(), c.atEnd);
    }
}

TEST(TweenScale, ScaleByPingPongPulsesInRealTime) {
    Fixture f;
    // Curve 0 is easeInQuad, passed by number. One leg takes 18 frames.
    sk::Tween::ScaleBy(f.obj, {{"x", 1.1},
                               {"y", 1.1},
                               {"time", 0.3},
                               {"loopType", sk::LoopType::pingPong},
                               {"ignoretimescale", true},
                               {"easeType", 0}});
    sk::Time::SetTimeScale(0.0f);
    f.Seconds(0.3f);
    // The top of the pulse is the start of 1 times the factor 1.1; the next 0.3 s bring it back
    // down.
    EXPECT_NEAR(f.Scale().x, 1.1f, 1e-3f);
    f.Seconds(0.3f);
    EXPECT_NEAR(f.Scale().y, 1.0f, 1e-3f);
    EXPECT_EQ(f.Scale().z, 1.0f);
}

TEST(TweenScale, PunchSwingsTheGivenAxisAndSettlesAtTheStart) {
    Fixture f;
    f.obj->GetTransform().SetLocalScale({2, 2, 2});
    // A curve is passed on purpose, to show that it has no influence on a punch.
    sk::Tween::PunchScale(f.obj, {{"y", 0.5}, {"time", 0.2}, {"easetype", "easeInQuad"}});
    f.Frames(1);  // p = 1/12
    // At p = 1/12 the offset is about 0.276, so y is near 2.276.
    EXPECT_NEAR(f.Scale().y, 2.0f + sk::PunchShape(0.5f, 1.0f / 12.0f), 1e-3f)
        << "the punch keeps its own shape";
    EXPECT_EQ(f.Scale().x, 2.0f);
    f.Frames(11);
    // After all 12 frames the offset is gone, and the start scale must come back without rounding
    // residue.
    EXPECT_EQ(f.Scale(), glm::vec3(2, 2, 2));
    EXPECT_FALSE(sk::Tween::IsRunning(f.obj));
}

TEST(TweenRotate, RotateToTurnsTheShortWay) {
    Fixture f;
    f.obj->GetTransform().SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 is 20 degrees forward through 360, or 340 degrees backward. Halfway, the
    // first reads 0 and the second 180.
    sk::Tween::RotateTo(f.obj, {{"z", 10}, {"time", 1}, {"easetype", "linear"}, {"islocal", true}});
    f.Seconds(0.5f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().LocalEulerAngles(), {0, 0, 0}), 0.05f) << "through 0, not 180";
    f.Seconds(0.5f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().LocalEulerAngles(), {0, 0, 10}), 1e-3f);
}

TEST(TweenRotate, RotateToPingPongKeepsTheOtherAngles) {
    Fixture f;
    f.obj->GetTransform().SetLocalEulerAngles({-30, 90, 90});
    sk::Tween::RotateTo(f.obj, {{"x", 30},
                                {"time", 2},
                                {"easetype", "linear"},
                                {"looptype", "pingPong"},
                                {"islocal", true},
                                {"ignoreTimeScale", true}});
    // Half of the first leg from -30 to 30 gives 0 on x. The angles may be read back as 330
    // instead of -30, which AngleGap treats as equal.
    f.Seconds(1.0f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().LocalEulerAngles(), {0, 90, 90}), 0.05f);
    f.Seconds(1.0f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().LocalEulerAngles(), {30, 90, 90}), 0.05f);
    f.Seconds(2.0f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().LocalEulerAngles(), {-30, 90, 90}), 0.05f);
}

TEST(TweenRotate, RotateAddTurnsByTheGivenDegrees) {
    Fixture f;
    // One second of delay, then 90 degrees over 5 s, which makes 45 after another 2.5 s.
    sk::Tween::RotateAdd(f.obj, {{"y", 90}, {"time", 5}, {"delay", 1}, {"easetype", "linear"}});
    f.Seconds(1.0f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().EulerAngles(), {0, 0, 0}), 1e-3f);
    f.Seconds(2.5f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().EulerAngles(), {0, 45, 0}), 0.05f);
    f.Seconds(2.5f);
    EXPECT_LT(AngleGap(f.obj->GetTransform().EulerAngles(), {0, 90, 0}), 0.05f);
}

// ---- callbacks and values --------------------------------------------------------------------------

TEST(TweenCallbacks, OnCompleteCallsTheMethodByNameOnceAtTheEnd) {
    Fixture f;
    sk::GameObject* other = sk::GameObject::Create("other");
    // This receiver belongs to the scaled object but must stay silent, which proves that a named
    // target replaces the object itself.
    Receiver* otherReceiver = other->AddComponent<Receiver>();
    sk::Tween::MoveTo(f.obj, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Done"}});
    sk::Tween::ScaleTo(other,
                       {{"x", 2}, {"time", 0.25}, {"onComplete", "Done"}, {"onCompleteTarget", f.obj}});
    f.Seconds(1.0f);
    // 0.25 s is 15 frames and 0.5 s is 30. Without a target the call goes to the moving object's
    // own component.
    EXPECT_EQ(f.receiver->calls, (std::vector<std::string>{"Done@15", "Done@30"}));
    EXPECT_TRUE(otherReceiver->calls.empty());
}

TEST(TweenCallbacks, UnknownMethodNamesAreLoggedAsErrors) {
    Fixture f;
    sk::Tween::MoveTo(f.obj, {{"x", 1}, {"time", 0.1}, {"oncomplete", "NoSuchMethod"}});
    // The update call would be tried on several frames in 0.1 s, which makes repeated messages
    // visible in the count below.
    sk::Tween::ValueTo(f.obj, {{"time", 0.1}, {"onupdate", "NoSuchUpdate"}});
    f.Seconds(0.2f);
    ASSERT_EQ(sk::log::Errors().size(), 2u) << "once per run, not once per frame";
    // The update name is needed while the run is under way and the completion name only at its
    // end, so the errors come in this order.
    EXPECT_NE(sk::log::Errors()[0].find("NoSuchUpdate"), std::string::npos);
    EXPECT_NE(sk::log::Errors()[1].find("NoSuchMethod"), std::string::npos);
    // These errors were expected; left in place they would fail the fixture's destructor.
    sk::log::ClearErrors();
}

// A scroll that restarts itself from its own completion call, as the menu backdrop does.
class Scroller : public sk::Component {
public:
    // The object that moves. It has no Scroll method of its own, so the request names this
    // component's object as the completion target.
    sk::GameObject* sky = nullptr;
    int passes = 0;
    void Scroll() {
        ++passes;
        // Has to come before the request, which starts from the current position. Without the
        // reset the second pass would run from -10 to -10 and nothing would move.
        sky->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        sk::Tween::MoveTo(sky, {{"x", -10},
                                {"time", 0.5},
                                {"islocal", true},
                                {"easetype", "linear"},
                                {"oncomplete", "Scroll"},
                                {"oncompletetarget", GetGameObject()}});
    }
    // Scroll is called by name when a pass completes, so it has to be listed here for the chain to
    // continue.
    const sk::MethodTable& Methods() const override {
        static const auto table = sk::MethodTable().Add("Scroll", &Scroller::Scroll);
        return table;
    }
};

TEST(TweenCallbacks, ACompletionCallMayStartTheNextRun) {
    Fixture f;
    auto* scroller = f.obj->AddComponent<Scroller>();
    scroller->sky = sk::GameObject::Create("sky");
    // The first pass is started by hand. Completions at 0.5 s and 1.0 s start the second and
    // third, and at 1.25 s the third is halfway, at -5.
    scroller->Scroll();
    f.Seconds(1.25f);
    EXPECT_EQ(scroller->passes, 3);
    // Losing one frame between passes would shift x by 10 / 30, about 0.33, well outside this
    // tolerance.
    EXPECT_NEAR(scroller->sky->GetTransform().LocalPosition().x, -5.0f, 0.05f);
    // A run started from inside a completion call must neither be lost nor leave the finished one
    // in the list.
    EXPECT_EQ(f.tweens->RunCount(), 1u);
}

TEST(TweenCallbacks, ValueToReportsEveryStepAndEndsAtTo) {
    Fixture f;
    sk::GameObject* image = sk::GameObject::Create("image");
    sk::Tween::ValueTo(image, {{"from", 0.2},
                               {"to", 0.8},
                               {"time", 0.5},
                               {"easetype", "linear"},
                               {"onupdate", "OnValue"},
                               {"onupdatetarget", f.obj}});
    // Twice the run's length, so reports made after the end would push the count above 30.
    f.Seconds(1.0f);
    const std::vector<float>& v = f.receiver->values;
    ASSERT_EQ(v.size(), 30u);
    // The first report comes after one frame of progress: 0.2 + 0.02 = 0.22, not the starting
    // value.
    EXPECT_NEAR(v.front(), 0.2f + 0.6f / 30.0f, 1e-4f);
    for (size_t i = 1; i < v.size(); ++i) EXPECT_GT(v[i], v[i - 1]);
    EXPECT_EQ(v.back(), 0.8f);
}

// ---- colour ----------------------------------------------------------------------------------------------

struct TintTree {
    Tint* parent;
    Tint* child;
    Tint* hiddenGrandchild;
    explicit TintTree(sk::GameObject* root) {
        sk::Engine::BuildScope build;
        parent = root->AddComponent<Tint>();
        sk::GameObject* c = sk::GameObject::Create("child", &root->GetTransform());
        child = c->AddComponent<Tint>();
        child->color.w = 0.5f;
        sk::GameObject* g = sk::GameObject::Create("grandchild", &c->GetTransform());
        hiddenGrandchild = g->AddComponent<Tint>();
        g->SetActive(false);
    }
};

TEST(TweenColor, FadeToReachesEveryCarrierBelowTheObject) {
    Fixture f;
    TintTree tree(f.obj);
    sk::Tween::FadeTo(f.obj, {{"alpha", 0.25}, {"time", 0.5}, {"easetype", "linear"}});
    f.Seconds(0.25f);
    // Halfway from 1 to 0.25 is 0.625. The child goes from 0.5 to 0.25 and so reads 0.375.
    EXPECT_NEAR(tree.parent->color.w, 0.625f, 1e-3f);
    EXPECT_NEAR(tree.child->color.w, 0.375f, 1e-3f);
    f.Seconds(0.25f);
    for (Tint* t : {tree.parent, tree.child, tree.hiddenGrandchild})
        EXPECT_EQ(t->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.25f)) << "only the opacity changes";
}

TEST(TweenColor, FadeFromAndColorFromSetAtOnceAndComeBack) {
    for (bool color : {false, true}) {
        Fixture f;
        TintTree tree(f.obj);
        // Here the opacity goes by its short key, and no other channel is given, so ColorFrom must
        // leave red, green and blue alone.
        const sk::TweenArgs args{{"a", 0}, {"time", 2}, {"delay", 1}};
        color ? sk::Tween::ColorFrom(f.obj, args) : sk::Tween::FadeFrom(f.obj, args);
        EXPECT_EQ(tree.parent->color.w, 0.0f);
        EXPECT_EQ(tree.child->color.w, 0.0f);
        f.Seconds(1.0f);
        EXPECT_NEAR(tree.parent->color.w, 0.0f, 1e-3f);
        f.Seconds(2.0f);
        // Both return to their own opacity, 1 and 0.5, not to a shared one.
        EXPECT_EQ(tree.parent->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
        EXPECT_EQ(tree.child->color.w, 0.5f);
    }
}

TEST(TweenColor, CameraFadeStartsDarkAndClearsOnTheDefaultCurve) {
    Fixture f;
    // With no overlay, the opacity can still be asked for and is 0.
    EXPECT_EQ(sk::CameraFade::Overlay(), nullptr);
    EXPECT_EQ(sk::CameraFade::Alpha(), 0.0f);
    sk::GameObject* overlay = sk::Tween::CameraFadeAdd();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(sk::Tween::CameraFadeAdd(), overlay) << "one overlay per scene";
    // Adding the overlay does not darken anything yet; only the fade request below does.
    EXPECT_EQ(sk::CameraFade::Alpha(), 0.0f);
    // Starts at full opacity and clears over 2 s. The colour is checked before a frame runs, so
    // the scene is covered from the start.
    sk::Tween::CameraFadeFrom(1.0f, 2.0f);
    EXPECT_EQ(sk::CameraFade::Color(), glm::vec4(0, 0, 0, 1));
    f.Seconds(1.0f);
    EXPECT_NEAR(sk::CameraFade::Alpha(), 1.0f - 0.96875f, 1e-3f);  // easeOutExpo at half time
    f.Seconds(1.0f);
    EXPECT_EQ(sk::CameraFade::Alpha(), 0.0f);
}

// ---- several runs, stop, lifetime --------------------------------------------------------------------

TEST(TweenRuns, AMoveAndAScaleOnOneObjectBothProgress) {
    Fixture f;
    sk::Tween::MoveTo(f.obj, {{"x", 4}, {"time", 1}, {"easetype", "linear"}});
    sk::Tween::ScaleTo(f.obj, {{"y", 3}, {"time", 0.5}, {"easetype", "linear"}});
    // A second move on the same object, along another axis. Each run may write only the axis it
    // was given, or the two would undo each other.
    sk::Tween::MoveTo(f.obj, {{"y", 2}, {"time", 1}, {"easetype", "linear"}});
    f.Seconds(0.25f);
    EXPECT_NEAR(f.Pos().x, 1.0f, 1e-3f);
    EXPECT_NEAR(f.Pos().y, 0.5f, 1e-3f);
    // The scale run is at half of its 0.5 s: 1 + 2 * 0.5 = 2.
    EXPECT_NEAR(f.Scale().y, 2.0f, 1e-3f);
    f.Seconds(0.75f);
    EXPECT_EQ(f.Pos(), glm::vec3(4, 2, 0));
    EXPECT_EQ(f.Scale(), glm::vec3(1, 3, 1));
}

TEST(TweenRuns, StopEndsEveryRunWhereItStands) {
    Fixture f;
    sk::GameObject* other = sk::GameObject::Create("other");
    sk::Tween::MoveTo(f.obj, {{"x", 1}, {"time", 1}, {"oncomplete", "Done"}});
    // An endless run is among those stopped, since it has no end of its own to wait for.
    sk::Tween::ScaleTo(f.obj, {{"x", 2}, {"looptype", "loop"}});
    sk::Tween::MoveTo(other, {{"x", 1}, {"time", 1}});
    f.Seconds(0.5f);
    // Taken in the middle of the runs and compared exactly later, so a stop may neither jump to
    // the end nor go back to the start.
    const glm::vec3 pos = f.Pos();
    const glm::vec3 scale = f.Scale();
    sk::Tween::Stop(f.obj);
    EXPECT_FALSE(sk::Tween::IsRunning(f.obj));
    EXPECT_TRUE(sk::Tween::IsRunning(other));
    f.Seconds(1.0f);
    EXPECT_EQ(f.Pos(), pos);
    EXPECT_EQ(f.Scale(), scale);
    // A stopped run did not complete, so its callback must not be made.
    EXPECT_TRUE(f.receiver->calls.empty());
    EXPECT_EQ(other->GetTransform().Position().x, 1.0f);
}

TEST(TweenRuns, IsRunningCoversTheDelay) {
    Fixture f;
    EXPECT_FALSE(sk::Tween::IsRunning(f.obj));
    sk::Tween::ScaleFrom(f.obj, {{"x", 0}, {"time", 0.2}, {"delay", 0.5}});
    EXPECT_TRUE(sk::Tween::IsRunning(f.obj));
    // The delay is just used up here, and 12 more frames finish the run.
    f.Seconds(0.5f);
    EXPECT_TRUE(sk::Tween::IsRunning(f.obj));
    f.Seconds(0.2f);
    EXPECT_FALSE(sk::Tween::IsRunning(f.obj));
}

TEST(TweenRuns, InactiveObjectsStandStill) {
    Fixture f;
    sk::Tween::MoveTo(f.obj, {{"x", 1}, {"time", 1}, {"easetype", "linear"}});
    f.Seconds(0.25f);
    f.obj->SetActive(false);
    // Longer than the whole run. If time kept counting while the object was off, x would be 1 soon
    // after it came back.
    f.Seconds(2.0f);
    EXPECT_NEAR(f.Pos().x, 0.25f, 1e-3f);
    f.obj->SetActive(true);
    f.Seconds(0.25f);
    // Carries on from 0.25 with the next quarter second.
    EXPECT_NEAR(f.Pos().x, 0.5f, 1e-3f);
}

TEST(TweenRuns, RunsOfADestroyedObjectAreDropped) {
    Fixture f;
    sk::GameObject* doomed = sk::GameObject::Create("doomed");
    Receiver* doomedReceiver = doomed->AddComponent<Receiver>();
    // The two requests cross over: one moves the doomed object and would report to the live one,
    // the other runs on the live object and reports to the doomed one.
    sk::Tween::MoveTo(
        doomed, {{"x", 1}, {"looptype", "pingPong"}, {"oncomplete", "Done"}, {"oncompletetarget", f.obj}});
    sk::Tween::ValueTo(f.obj, {{"from", 0}, {"to", 1}, {"onupdate", "OnValue"}, {"onupdatetarget", doomed}});
    f.Frames(2);
    // Has to be read before the destruction below; the pointer is not used afterwards.
    EXPECT_EQ(doomedReceiver->values.size(), 2u);
    sk::Destroy(doomed);
    f.Frames(1);
    EXPECT_EQ(f.tweens->RunCount(), 1u) << "the value run on a live object goes on, reporting to nobody";
    f.Seconds(1.0f);
    EXPECT_EQ(f.tweens->RunCount(), 0u);
    // Dropping the move is not a completion, so its live target hears nothing.
    EXPECT_TRUE(f.receiver->calls.empty());
}

TEST(TweenRuns, ARequestFromAnUpdateHookCountsFromTheNextFrame) {
    struct Starter : sk::Component {
        void Update() override {
            // Tests for one exact frame, so the request is made once and not on each update.
            if (sk::Time::FrameCount() == 2)
                sk::Tween::MoveTo(GetGameObject(), {{"x", 1}, {"easetype", "linear"}});
        }
    };
    Fixture f;
    f.obj->AddComponent<Starter>();
    f.Frames(2);
    // The request was made during frame 2, and that frame must not count towards it.
    EXPECT_EQ(f.Pos().x, 0.0f);
    f.Frames(30);
    // Frames 3 to 32 give 30 / 60. Counting the requesting frame as well would give about 0.517.
    EXPECT_NEAR(f.Pos().x, 0.5f, 1e-3f);
}

TEST(TweenRuns, ARequestWithoutAnObjectOrServiceIsReported) {
    Fixture f;
    sk::Tween::MoveTo(nullptr, {{"x", 1}});
    EXPECT_EQ(sk::log::Errors().size(), 1u);
    sk::log::ClearErrors();
    // This engine has no tween module, so the request that follows finds no service and is logged
    // instead.
    sk::Engine bare;
    sk::Tween::MoveTo(sk::GameObject::Create("lonely"), {{"x", 1}});
    EXPECT_EQ(sk::log::Errors().size(), 1u);
    // Asking about a null object simply answers no.
    EXPECT_FALSE(sk::Tween::IsRunning(nullptr));
    sk::log::ClearErrors();
}

}  // namespace
