// One physics step and one ray cast in a level-sized scene (a flying body over a height field among 200
// static boxes and a few trigger volumes), through the engine's module and, for comparison, the solver's
// own step of the same world.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

struct Level {
    // `crashVolumes`: trigger boxes on the plane, all overlapping one another, as a plane file may ask.
    explicit Level(int crashVolumes = 0) : world(engine.AddModule(std::make_unique<sk::PhysicsWorld>())) {
        sk::Engine::BuildScope build;
        std::vector<float> heights(64 * 64);
        for (int r = 0; r < 64; ++r)
            for (int c = 0; c < 64; ++c) heights[r * 64 + c] = static_cast<float>((r * 7 + c * 13) % 11);
        sk::GameObject::Create("ground")->AddComponent<sk::HeightFieldCollider>(heights, 64, 64, 10.0f);
        for (int i = 0; i < 200; ++i) {
            sk::GameObject* box = sk::GameObject::Create("box");
            box->GetTransform().SetPosition(
                {static_cast<float>(i % 20) * 30.0f, 15.0f, static_cast<float>(i / 20) * 60.0f});
            box->AddComponent<sk::BoxCollider>(glm::vec3(0), glm::vec3(4, 8, 4));
        }
        for (int i = 0; i < 10; ++i) {
            sk::GameObject* ring = sk::GameObject::Create("ring");
            ring->GetTransform().SetPosition({100.0f + 40.0f * static_cast<float>(i), 60.0f, 300.0f});
            ring->AddComponent<sk::SphereCollider>(glm::vec3(0), 6.0f)->SetTrigger(true);
        }
        sk::GameObject* plane = sk::GameObject::Create("plane");
        plane->GetTransform().SetPosition({100, 60, 100});
        body = plane->AddComponent<sk::Rigidbody>();
        body->useGravity = false;
        plane->AddComponent<sk::BoxCollider>(glm::vec3(0), glm::vec3(8, 1, 6));
        sk::GameObject* nose = sk::GameObject::Create("nose", &plane->GetTransform());
        nose->GetTransform().SetLocalPosition({0, 0, 3});
        nose->AddComponent<sk::SphereCollider>()->SetTrigger(true);
        for (int i = 0; i < crashVolumes; ++i) {
            sk::GameObject* volume = sk::GameObject::Create("volume", &plane->GetTransform());
            volume->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 7) - 3.0f, 0, static_cast<float>(i % 5)});
            volume->AddComponent<sk::BoxCollider>(glm::vec3(0), glm::vec3(1, 0.5f, 1))->SetTrigger(true);
        }
    }

    // Keeps the plane flying back and forth over the same ground.
    void Steer(int step) { body->SetVelocity({0, 0, (step / 200) % 2 ? -20.0f : 20.0f}); }

    sk::Engine engine;
    sk::PhysicsWorld* world;
    sk::Rigidbody* body = nullptr;
};

void BM_EngineStep(benchmark::State& state) {
    Level level;
    level.world->PhysicsStep(0.02f);  // first sync builds everything
    int step = 0;
    for (auto _ : state) {
        level.Steer(step++);
        level.body->AddRelativeForce({0, 0, 40});
        level.world->PhysicsStep(0.02f);
        level.world->AfterPhysicsStep();
    }
}
BENCHMARK(BM_EngineStep);

// A step with thousands of volumes on the body should cost about their number, not its square; the
// argument is the volume count, so the figures show how it grows.
void BM_EngineStepWithCrashVolumes(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    level.world->PhysicsStep(0.02f);
    int step = 0;
    for (auto _ : state) {
        level.Steer(step++);
        level.world->PhysicsStep(0.02f);
        level.world->AfterPhysicsStep();
    }
    state.counters["pair_checks"] = static_cast<double>(level.world->TriggerPairChecks());
}
BENCHMARK(BM_EngineStepWithCrashVolumes)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_SolverStepOnly(benchmark::State& state) {
    Level level;
    level.world->PhysicsStep(0.02f);
    int step = 0;
    for (auto _ : state) {
        level.Steer(step++);
        level.world->StepBulletOnly(0.02f);
    }
}
BENCHMARK(BM_SolverStepOnly);

void BM_DownwardRay(benchmark::State& state) {
    Level level;
    level.world->PhysicsStep(0.02f);
    for (auto _ : state) {
        auto hit = level.world->Raycast(level.body->Position(), {0, -1, 0});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_DownwardRay);

}  // namespace
