/*
 * Drives an engine frame by frame and checks what hangs on its clock: delayed calls, routine waits
 * and scene switches. Time moves only by the step handed to RunFrame, so expectations can name
 * exact frames. The delayed-call tests read a journal filled by a recorder component, while the
 * routine tests read the frame numbers that a routine notes after each wait. The fixed-step table
 * needs no engine: it calls the planning function directly and passes each leftover on to the next
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FixedStep.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"

namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

// Matches whole entries, so other hooks written to the same journal don't disturb the count.
int Count(const Journal& j, const std::string& entry) {
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

struct Fixture {
    Journal journal;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    test::Recorder* rec = nullptr;
    // Create is not handed an engine, so one must already exist; as a member, it is built before
    // this body runs.
    Fixture() {
        rec = sk::GameObject::Create("o")->AddComponent<test::Recorder>();
        rec->journal = &journal;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};

TEST(DelayedCalls, RunWhenDueAndStandStillAtTimeScaleZero) {
    Fixture f;
    f.rec->Invoke("Ping", 0.1f);
    // Five frames make 0.083 s, just short of the 0.1 s delay.
    f.Frames(5);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 0);
    sk::Time::SetTimeScale(0.0f);
    f.Frames(600);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 0) << "ten seconds of real time at scale 0 move no game time";
    EXPECT_TRUE(f.rec->IsInvoking("Ping"));
    sk::Time::SetTimeScale(1.0f);
    // The sixth frame at scale 1 brings game time to 0.1 s. The call must come now: the time
    // gathered before the freeze still counts, and reaching the delay is enough.
    f.Frames(1);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 1);
    EXPECT_FALSE(f.rec->IsInvoking("Ping"));
}

TEST(DelayedCalls, RepeatingAndCancel) {
    Fixture f;
    // Calls fall due 0, 0.5 and 1.0 s after the start. The 61 frames run below reach 1.017 s,
    // short of the fourth at 1.5 s.
    f.rec->InvokeRepeating("Ping", 0.0f, 0.5f);
    f.Frames(1);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 1);
    f.Frames(60);  // one more second: two more calls
    EXPECT_EQ(Count(f.journal, "r.Ping"), 3);
    f.rec->CancelInvoke("Ping");
    // Two more seconds would have brought four more calls, at 1.5, 2.0, 2.5 and 3.0 s.
    f.Frames(120);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 3);
}

TEST(DelayedCalls, DroppedWithTheirComponent) {
    Fixture f;
    f.rec->Invoke("Ping", 0.05f);
    sk::Destroy(f.rec->GetGameObject());
    // Ten frames are 0.167 s, well past the 0.05 s delay, so an empty journal means the call was
    // dropped and not just still waiting.
    f.Frames(10);
    EXPECT_EQ(Count(f.journal, "r.Ping"), 0);
    EXPECT_EQ(f.engine.PendingInvokeCount(), 0u);
}

// Run passes through each kind of wait once and notes the frame in which it resumed. A test must
// set op before Run reaches its last wait.
struct Stepper : sk::Component {
    std::vector<std::string> steps;
    std::shared_ptr<sk::AsyncOperation> op;
    sk::Routine Run() {
        steps.push_back("begin@" + std::to_string(sk::Time::FrameCount()));
        co_await sk::WaitForSeconds{0.5f};
        steps.push_back("half-second@" + std::to_string(sk::Time::FrameCount()));
        co_await sk::NextFrame{};
        steps.push_back("next@" + std::to_string(sk::Time::FrameCount()));
        co_await sk::WaitForEndOfFrame{};
        steps.push_back("end-of-frame@" + std::to_string(sk::Time::FrameCount()));
        co_await op;
        steps.push_back("operation@" + std::to_string(sk::Time::FrameCount()));
    }
    // Has no end of its own, so it stops only when something outside stops it.
    sk::Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await sk::NextFrame{};
        }
    }
};

TEST(Routines, StepThroughEveryKindOfWait) {
    sk::Engine engine;
    auto* s = sk::GameObject::Create("s")->AddComponent<Stepper>();
    s->op = std::make_shared<sk::AsyncOperation>();
    engine.RunFrame(kFrame);  // frame 1
    s->StartRoutine(s->Run());
    EXPECT_EQ(s->steps, std::vector<std::string>{"begin@1"}) << "runs at once up to its first wait";
    for (int i = 0; i < 29; ++i) engine.RunFrame(kFrame);  // frame 30: 29 frames later = 0.483 s
    EXPECT_EQ(s->steps.size(), 1u);
    // The wait began after frame 1, and 30 frames of 1/60 s make 0.5 s, so it ends in frame 31 and
    // not one later.
    engine.RunFrame(kFrame);  // frame 31: 0.5 s after the start
    ASSERT_EQ(s->steps.size(), 2u);
    EXPECT_EQ(s->steps[1], "half-second@31");
    engine.RunFrame(kFrame);
    ASSERT_EQ(s->steps.size(), 4u) << "the next frame, then its end";
    EXPECT_EQ(s->steps[2], "next@32");
    EXPECT_EQ(s->steps[3], "end-of-frame@32");
    // In frame 33 the operation is still open, so the routine stays parked and adds nothing.
    engine.RunFrame(kFrame);
    EXPECT_EQ(s->steps.size(), 4u);
    // Set by hand between frames 33 and 34; the routine picks it up in frame 34 without any
    // callback being run.
    s->op->isDone = true;
    engine.RunFrame(kFrame);
    EXPECT_EQ(s->steps.back(), "operation@34");
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST(Routines, GameTimeWaitsFreezeAtTimeScaleZeroAndRoutinesEndWithDeactivation) {
    sk::Engine engine;
    auto* s = sk::GameObject::Create("s")->AddComponent<Stepper>();
    s->op = std::make_shared<sk::AsyncOperation>();
    engine.RunFrame(kFrame);
    s->StartRoutine(s->Run());
    sk::Time::SetTimeScale(0.0f);
    // Two seconds of real time, four times the half-second wait, yet the routine has not moved
    // past its first entry.
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(s->steps.size(), 1u);
    // Game time must run again before the object is switched off; otherwise the silence that
    // follows could be put down to the freeze.
    sk::Time::SetTimeScale(1.0f);
    s->StartRoutine(s->Forever());
    // Taken after Forever has started, since it adds its first tick at once.
    const size_t before = s->steps.size();
    s->GetGameObject()->SetActive(false);
    // In this second a live Run would finish its half-second wait and a live Forever would tick
    // every frame, so an unchanged count shows that both ended.
    for (int i = 0; i < 60; ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(s->steps.size(), before);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST(Scenes, LoadReplacesObjectsWhileSurvivorsStay) {
    sk::Engine engine;
    engine.RegisterScene("First", [] {
        sk::GameObject::Create("first-only");
        sk::DontDestroyOnLoad(sk::GameObject::Create("survivor"));
    });
    engine.RegisterScene("Second", [] { sk::GameObject::Create("second-only"); });
    engine.LoadSceneNow("First");
    EXPECT_EQ(engine.ActiveSceneName(), "First");
    EXPECT_NE(sk::GameObject::Find("first-only"), nullptr);
    // Loading "First" again later creates a second object named "survivor", so the checks hold on
    // to this one and don't look it up by name.
    sk::Ref<sk::GameObject> survivor(sk::GameObject::Find("survivor"));

    engine.LoadScene("Second");
    EXPECT_EQ(engine.ActiveSceneName(), "First") << "the switch happens at the end of the frame";
    engine.RunFrame(kFrame);
    EXPECT_EQ(engine.ActiveSceneName(), "Second");
    EXPECT_EQ(sk::GameObject::Find("first-only"), nullptr);
    EXPECT_NE(sk::GameObject::Find("second-only"), nullptr);
    EXPECT_TRUE(survivor);

    // Index 0 is "First", the scene registered first.
    auto op = engine.LoadSceneAsync(0);
    bool completed = false;
    op->completed.push_back([&] { completed = true; });
    engine.RunFrame(kFrame);
    EXPECT_FALSE(op->isDone) << "a background load completes on a later frame";
    engine.RunFrame(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(sk::GameObject::Find("second-only"), nullptr);
}

TEST(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
    sk::Engine engine;
    engine.RegisterScene("Only", [] {});
    engine.LoadSceneNow("Only");
    EXPECT_FALSE(engine.LoadScene("Missing"));
    EXPECT_FALSE(engine.LoadScene(5));
    // An unknown name still yields an operation, already done, so code waiting on it doesn't hang.
    EXPECT_TRUE(engine.LoadSceneAsync("Missing")->isDone);
    engine.RunFrame(kFrame);
    EXPECT_EQ(engine.ActiveSceneName(), "Only");
}

struct StepCase {
    std::vector<double> frames;
    std::vector<int> expectedSteps;
};

TEST(FixedSteps, PlanTable) {
    // With 0.02 s steps, two frames of 0.05 s give 2 steps and 0.01 s left, then 0.06 s gives 3.
    // At 1/60 s the first frame is too short for a step, and the leftovers shrink until the sixth
    // frame lands right on 0.02 s, where rounding must not lose a step. A frame of 1.0 s would
    // need 50 steps but gets 8.
    const std::vector<StepCase> cases = {
        {{0.02, 0.02, 0.02}, {1, 1, 1}},
        {{1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}, {0, 1, 1, 1, 1, 1}},
        {{0.05, 0.05}, {2, 3}},
        {{0.0, 0.0}, {0, 0}},
        {{1.0, 0.02}, {8, 1}},  // capped; the excess is dropped, not carried
    };
    for (const StepCase& c : cases) {
        // The planner gets its leftover from the caller, so each sequence starts again from zero.
        double carried = 0.0;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const sk::FixedStepPlan plan = sk::PlanFixedSteps(carried + c.frames[i], 0.02, 8);
            EXPECT_EQ(plan.steps, c.expectedSteps[i])
                << "frame " << i << " of a sequence starting " << c.frames[0];
            carried = plan.leftover;
        }
    }
}

}  // namespace
