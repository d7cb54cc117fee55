// One frame of the test ground with a flying plane (flight model, fixed steps, the downward ray) among
// 200 static scenery colliders, headless; and Bullet's own step of the same world in the same run.
// Targets: under 30 microseconds per frame, and the engine's physics step at most 1.3 times Bullet's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchGame.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

std::unique_ptr<bench::Game> FlyingTestGround() {
    app::RuntimeSettings settings;
    settings.recordHost = true;
    auto game = bench::StartOrDie(settings);
    StaticVariables::selectedFlight = 0;
    game->Engine().LoadSceneNow(scenes::TestGroundAir);
    {
        sk::Engine::BuildScope build;
        for (int i = 0; i < 200; ++i) {
            sk::GameObject* box = sk::GameObject::Create("Scenery" + std::to_string(i));
            box->GetTransform().SetPosition({100.0f + (i % 20) * 40.0f, 10.0f, 100.0f + (i / 20) * 80.0f});
            box->AddComponent<sk::BoxCollider>(glm::vec3(0.0f), glm::vec3(6.0f, 12.0f, 6.0f));
        }
    }
    StaticVariables::sliderVal = 0.6f;
    for (int i = 0; i < 60; ++i) game->Frame();  // airborne, engine loop playing, zoom finished
    return game;
}

void FlyingFrame(benchmark::State& state) {
    auto game = FlyingTestGround();
    int frames = 0;
    for (auto _ : state) {
        game->Frame();
        // Keep the plane over the ground: every few seconds it is put back where it started.
        if (++frames % 600 == 0) {
            state.PauseTiming();
            game.reset();
            game = FlyingTestGround();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(FlyingFrame)->Unit(benchmark::kMicrosecond);

// The engine's whole physics step (change checks, Bullet's step, trigger events) against Bullet's own step
// of the same world, in one run: short rounds of each take turns, so load on the machine weighs on both
// alike, and the medians of the rounds are compared. Target: a ratio of at most 1.3.
void PhysicsStepAgainstBullet(benchmark::State& state) {
    constexpr int kStepsPerRound = 200;
    using Clock = std::chrono::steady_clock;
    auto game = FlyingTestGround();
    sk::PhysicsWorld* world = game->Engine().GetModule<sk::PhysicsWorld>();
    const auto timeRound = [](const auto& step) {
        const auto start = Clock::now();
        for (int i = 0; i < kStepsPerRound; ++i) step();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kStepsPerRound;
    };
    std::vector<double> engine, bullet;
    for (auto _ : state) {
        engine.push_back(timeRound([world] {
            world->PhysicsStep(0.02f);
            world->AfterPhysicsStep();
        }));
        bullet.push_back(timeRound([world] { world->StepBulletOnly(0.02f); }));
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double engineStep = median(engine), bulletStep = median(bullet);
    state.counters["engine_us"] = engineStep;
    state.counters["bullet_us"] = bulletStep;
    state.counters["ratio"] = engineStep / bulletStep;
}
BENCHMARK(PhysicsStepAgainstBullet)->Unit(benchmark::kMillisecond);

}  // namespace
