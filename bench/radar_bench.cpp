// One pass of the radar with 100 targets around the flying plane (the split and every blip and arrow
// placed), headless in the flying scene. Target: under 20 microseconds per pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchGame.h"
#include "hud/RadarDisplay.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "scenes/Scenes.h"

namespace {

void RadarPass100(benchmark::State& state) {
    app::RuntimeSettings settings;
    auto game = bench::StartOrDie(settings);
    game->Engine().LoadSceneNow(scenes::FinalScene);
    game->Frame();
    RadarDisplay* radar = RadarDisplay::_instance.Get();
    if (!radar || !radar->centerObject)
        bench::Game::Die("the flying scene has no radar centred on the plane");
    const glm::vec3 centre = radar->centerObject->GetTransform().Position();
    for (int i = 0; i < 100; ++i) {
        sk::GameObject* target = sk::GameObject::Create("Target" + std::to_string(i));
        target->SetTag(i % 10 == 0 ? "Star" : i % 10 == 1 ? "Booster" : "Untagged");
        const float a = i * 0.9f, d = 40.0f + i * 8.0f;  // about half near, half far
        target->GetTransform().SetPosition(centre + glm::vec3(std::sin(a) * d, 10.0f, std::cos(a) * d));
        radar->totalTargets.push_back(target);
    }
    game->Frame();
    GameManager::_gameState = GameState::gamePlaying;
    // Moving the plane a little each pass keeps a few targets crossing between the lists.
    sk::Transform& plane = radar->centerObject->GetTransform();
    int pass = 0;
    for (auto _ : state) {
        plane.SetPosition(centre + glm::vec3(0.0f, 0.0f, float(pass++ % 64)));
        radar->OnGUI();
        benchmark::DoNotOptimize(radar->targetNear.size());
    }
    state.counters["near"] = double(radar->targetNear.size());
    state.counters["far"] = double(radar->targetFar.size());
}
BENCHMARK(RadarPass100)->Unit(benchmark::kMicrosecond);

}  // namespace
