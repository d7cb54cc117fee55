// The flying scene drawn for real at 1280 x 720 on Mesa's software rasterizer (offscreen EGL), against a
// bare frame of the same scene that only clears and draws the same triangles with one flat shader; the
// start-up from nothing to the first drawn frame; and the peak memory of the process.
// Targets: flying frame at most 1.5 x the bare frame and under 16.7 ms with 2 render threads (run with
// LP_NUM_THREADS=2); start-up under 0.5 s; peak memory under 200 MB. Read the medians.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "BenchGame.h"
#include "platform/render/RenderModule.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<bench::Game> FlyingScene(bool flat) {
    auto game = bench::StartOrDie(app::OffscreenWindowSettings(1280, 720));
    game->Engine().GetModule<sk::RenderModule>()->Settings().flatShading = flat;
    StaticVariables::selectedFlight = 1;
    game->Engine().LoadSceneNow(scenes::TestGround);
    return game;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void Frames(benchmark::State& state, bool flat) {
    auto game = FlyingScene(flat);
    for (int i = 0; i < 60; ++i) game->Frame();  // shaders compiled, zoom over
    StaticVariables::sliderVal = 1.0f;
    for (auto _ : state) {
        const auto start = Clock::now();
        game->Frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["peakMB"] = PeakMegabytes();
}

void FlyingSceneFrame(benchmark::State& state) {
    Frames(state, false);
}
void BareFrameSameTriangles(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(FlyingSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(5);
BENCHMARK(BareFrameSameTriangles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(5);

void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto game = FlyingScene(false);
        game->Frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
