// One whole level flown headless by the autopilot, from loading the flying scene to the complete screen,
// at the game's own 60 fps frame time; reported as game seconds per wall second (target: at least 500
// times real time).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/Autopilot.h"
#include "platform/core/Time.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

void LevelFlownByAutopilot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double gameSeconds = 0.0;
    for (auto _ : state) {
        app::RuntimeSettings settings;
        settings.autopilot = true;
        auto game = bench::StartOrDie(settings);
        StaticVariables::selectedLevel = level;
        StaticVariables::tutoShown = "true";
        game->Engine().LoadSceneNow(scenes::FinalScene);
        while (!game->runtime->Pilot()->Outcome()) {
            game->Frame();
            if (game->runtime->FrameCount() > 60 * 600)
                bench::Game::Die("the pilot never finished the level");
        }
        if (*game->runtime->Pilot()->Outcome() != 0) bench::Game::Die("the pilot failed the level");
        gameSeconds += game->runtime->FrameCount() / 60.0;
    }
    state.counters["x real time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(LevelFlownByAutopilot)->Arg(1)->Arg(3)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
