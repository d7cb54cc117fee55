// Scenes whose data work is prepared apart from their building: on a worker thread while the present
// scene keeps running (a background load), or at once (a direct load), with the same scene either way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Lets a test hold a preparation's work at a numbered step until it is released that far.
class Gate {
public:
    void Release(int upTo) {
        std::lock_guard lock(mutex_);
        released_ = upTo;
        changed_.notify_all();
    }
    // False when the work was told to stop before being released.
    bool Wait(int step, const sk::PreparationProgress& progress) {
        std::unique_lock lock(mutex_);
        while (released_ < step) {
            if (progress.StopRequested()) return false;
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int released_ = 0;
};

struct Made {
    int value = 0;
    std::thread::id thread;
};

struct FrameCounter : sk::Component {
    int* frames = nullptr;
    void Update() override { ++*frames; }
};

// "Current" counts its frames; "Next" is made from prepared data: its work reports three quarters
// before each step the gate holds.
struct Rig {
    Gate gate;
    int frames = 0;
    int prepareCalls = 0;
    std::atomic<bool> stopSeen{false};
    std::atomic<bool> finished{false};  // the work is about to hand over its data
    std::thread::id builtOn;
    int builtWith = -1;
    std::thread::id madeOn;
    // Last, so it goes first: its preparation still uses the gate until the engine has joined it.
    std::unique_ptr<sk::Engine> engine = std::make_unique<sk::Engine>();

    explicit Rig(int value = 42) {
        engine->RegisterScene("Current", [this] {
            sk::GameObject::Create("counter")->AddComponent<FrameCounter>()->frames = &frames;
        });
        engine->RegisterScene<Made>(
            "Next",
            [this, value] {
                ++prepareCalls;
                return [this, value](sk::PreparationProgress& progress) {
                    for (int step = 1; step <= 3; ++step) {
                        if (!gate.Wait(step, progress)) {
                            stopSeen = true;
                            return Made{};
                        }
                        progress.Report(0.25f * static_cast<float>(step));
                    }
                    finished = true;
                    return Made{value, std::this_thread::get_id()};
                };
            },
            [this](Made& made) {
                builtWith = made.value;
                madeOn = made.thread;
                builtOn = std::this_thread::get_id();
                sk::GameObject::Create("next-" + std::to_string(made.value));
            });
        engine->LoadSceneNow("Current");
    }
};

// Frames until `done` holds, each a little apart in wall time so a worker gets on; -1 past `limit`.
template <class Done>
int FramesUntil(sk::Engine& engine, Done done, int limit = 2000) {
    for (int n = 0; n < limit; ++n) {
        if (done()) return n;
        engine.RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

TEST(ScenePreparation, TheCurrentSceneKeepsRunningWhileTheNextPreparesAndProgressRisesToOne) {
    Rig rig;
    rig.engine->WaitForPreparations(false);
    auto op = rig.engine->LoadSceneAsync("Next");
    std::vector<float> seen;
    for (int i = 0; i < 30; ++i) {
        rig.engine->RunFrame(kFrame);
        seen.push_back(op->progress);
    }
    EXPECT_EQ(rig.frames, 30) << "every frame ran while the work was held";
    EXPECT_EQ(rig.engine->ActiveSceneName(), "Current");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(op->progress, 0.0f) << "nothing reported yet";

    for (int step = 1; step <= 3; ++step) {
        rig.gate.Release(step);
        const float reported = 0.9f * 0.25f * static_cast<float>(step);
        ASSERT_GE(FramesUntil(*rig.engine, [&] { return op->progress >= reported - 1e-6f || op->isDone; }),
                  0);
        seen.push_back(op->progress);
        if (step < 3) {
            EXPECT_FALSE(op->isDone) << "still held at step " << step + 1;
            EXPECT_NEAR(op->progress, reported, 1e-6f);
        }
    }
    ASSERT_GE(FramesUntil(*rig.engine,
                          [&] {
                              seen.push_back(op->progress);
                              return op->isDone;
                          }),
              0);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never falls";
    EXPECT_EQ(rig.engine->ActiveSceneName(), "Next");
    EXPECT_EQ(rig.builtWith, 42);
    EXPECT_NE(rig.madeOn, rig.builtOn) << "the data was made off the main loop";
    EXPECT_EQ(rig.builtOn, std::this_thread::get_id()) << "the objects are built on the main loop";
    EXPECT_EQ(sk::GameObject::Find("counter"), nullptr);
    EXPECT_EQ(rig.prepareCalls, 1);
}

TEST(ScenePreparation, TheSwitchComesOnTheFirstFrameThatFindsThePreparationReady) {
    Rig rig;
    rig.engine->WaitForPreparations(false);
    rig.gate.Release(3);
    auto op = rig.engine->LoadSceneAsync("Next");
    // Wait in wall time, without frames, until the work is over.
    while (!rig.finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    rig.engine->RunFrame(kFrame);
    EXPECT_FALSE(op->isDone) << "never within the frame that asked";
    rig.engine->RunFrame(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(rig.engine->ActiveSceneName(), "Next");
}

TEST(ScenePreparation, OnAFixedClockTheSwitchWaitsForThePreparationAtTheNextFrame) {
    Rig rig;  // engines wait for preparations unless told otherwise
    auto op = rig.engine->LoadSceneAsync("Next");
    rig.engine->RunFrame(kFrame);
    EXPECT_FALSE(op->isDone);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rig.gate.Release(3);
    });
    rig.engine->RunFrame(kFrame);  // blocks until the work is done
    releaser.join();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(rig.engine->ActiveSceneName(), "Next");
    EXPECT_EQ(rig.frames, 2) << "the same frame as a scene without a preparation";
}

TEST(ScenePreparation, ADirectLoadPreparesAtOnceAndBuildsTheSameScene) {
    for (const bool now : {true, false}) {
        Rig rig(7);
        rig.gate.Release(3);
        if (now) {
            rig.engine->LoadSceneNow("Next");
        } else {
            ASSERT_TRUE(rig.engine->LoadScene("Next"));
            rig.engine->RunFrame(kFrame);
        }
        EXPECT_EQ(rig.engine->ActiveSceneName(), "Next") << (now ? "now" : "end of frame");
        EXPECT_EQ(rig.builtWith, 7);
        EXPECT_EQ(rig.madeOn, std::this_thread::get_id()) << "no worker for a direct load";
        EXPECT_NE(sk::GameObject::Find("next-7"), nullptr);
    }
}

TEST(ScenePreparation, WhatAPreparationThrowsComesOutOfTheFrameThatSwitchesAsABuildersWould) {
    for (const bool background : {true, false}) {
        sk::Engine engine;
        bool built = false;
        engine.RegisterScene("Current", [] { sk::GameObject::Create("current"); });
        engine.RegisterScene<int>(
            "Broken",
            [] {
                return [](sk::PreparationProgress&) -> int {
                    throw std::runtime_error("broken.json: field 'x': expected a number");
                };
            },
            [&](int&) { built = true; });
        engine.LoadSceneNow("Current");
        if (background)
            engine.LoadSceneAsync("Broken");
        else
            engine.LoadScene("Broken");
        if (background) engine.RunFrame(kFrame);
        EXPECT_THROW(engine.RunFrame(kFrame), std::runtime_error) << (background ? "background" : "direct");
        EXPECT_FALSE(built);
        EXPECT_EQ(engine.ActiveSceneName(), "Current");
        engine.RunFrame(kFrame);  // nothing pending any more
        EXPECT_EQ(engine.ActiveSceneName(), "Current");
    }
}

TEST(ScenePreparation, AnEngineDestroyedOrALoadReplacedWhileItsPreparationRunsStopsAndJoinsIt) {
    for (const bool replace : {false, true}) {
        auto rig = std::make_unique<Rig>();  // on the heap: the engine is reset while the rig lives on
        rig->engine->WaitForPreparations(false);
        rig->engine->LoadSceneAsync("Next");
        rig->engine->RunFrame(kFrame);
        if (replace) {
            rig->engine->LoadScene("Current");
            EXPECT_TRUE(rig->stopSeen) << "the replaced preparation was stopped and waited for";
            rig->engine->RunFrame(kFrame);
            EXPECT_EQ(rig->builtWith, -1) << "a replaced load never builds";
        } else {
            rig->engine.reset();
            EXPECT_TRUE(rig->stopSeen) << "the engine waited for its preparation";
        }
    }
}

}  // namespace
