// The flying scene drawn for real at 1280 x 720 on Mesa's software rasterizer (offscreen EGL), against a
// bare frame of the same scene that only clears and draws the same triangles with one flat shader; the
// start-up from nothing to the first drawn frame; and the peak memory of the process. Every timed frame
// ends when the rasterizer has finished it: timing the submission alone measures the driver's queue, and
// the frames it piles up inflate the memory peak.
// Targets at the default quality: flying frame at most 1.5 x the bare frame of the same run; start-up at
// most 0.25 s with a warm shader cache and 0.5 s with a cold one (MESA_SHADER_CACHE_DISABLE=true); peak
// memory in flight at most 120 MiB with Mesa's default threads. The last lines sum these up (medians).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchGame.h"
#include "platform/render/RenderModule.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

using Clock = std::chrono::steady_clock;

// Per quality (index: 0 low, 1 high), seconds.
struct Figures {
    std::vector<double> flying[2], bare[2], startUp;
    double defaultQualityPeak = 0.0;  // MiB, at the end of the first benchmark, which flies at low
    double firstFlightPeak = 0.0;     // MiB, after its first repetition: one game, as a player's process
} g_figures;

const char* const kQualities[2] = {"low", "high"};

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<bench::Game> FlyingScene(bool flat, const std::string& quality = "") {
    app::RuntimeSettings settings = app::OffscreenWindowSettings(1280, 720);
    settings.quality = quality;
    auto game = bench::StartOrDie(settings);
    game->Engine().GetModule<sk::RenderModule>()->Settings().flatShading = flat;
    StaticVariables::selectedFlight = 1;
    game->Engine().LoadSceneNow(scenes::TestGround);
    return game;
}

// One frame, waited for.
void DrawnFrame(bench::Game& game) {
    game.Frame();
    game.Engine().GetModule<sk::RenderModule>()->Finish();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void Frames(benchmark::State& state, bool flat, std::vector<double>& into) {
    auto game = FlyingScene(flat, kQualities[state.range(0)]);
    for (int i = 0; i < 60; ++i) DrawnFrame(*game);  // shaders compiled, zoom over
    StaticVariables::sliderVal = 1.0f;
    for (auto _ : state) {
        const auto start = Clock::now();
        DrawnFrame(*game);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        into.push_back(seconds);
    }
    state.counters["peakMiB"] = PeakMegabytes();
}

void FlyingSceneFrame(benchmark::State& state) {
    Frames(state, false, g_figures.flying[state.range(0)]);
    // The process's peak only grows, and the multisampled high quality runs next: read it before. Each
    // repetition builds the game anew in the same process, which leaves the allocator's heap a little
    // larger each time.
    if (state.range(0) == 0) {
        g_figures.defaultQualityPeak = PeakMegabytes();
        if (g_figures.firstFlightPeak == 0.0) g_figures.firstFlightPeak = g_figures.defaultQualityPeak;
    }
}
void BareFrameSameTriangles(benchmark::State& state) {
    Frames(state, true, g_figures.bare[state.range(0)]);
}
// Argument: quality 0 low, 1 high.
BENCHMARK(FlyingSceneFrame)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(5);
BENCHMARK(BareFrameSameTriangles)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(5);

void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto game = FlyingScene(false);
        DrawnFrame(*game);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        g_figures.startUp.push_back(seconds);
    }
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int q = 0; q < 2; ++q) {
        const double flying = Median(g_figures.flying[q]), bare = Median(g_figures.bare[q]);
        if (flying <= 0.0 || bare <= 0.0) continue;
        std::printf("quality %s: flying frame %.2f ms, bare frame %.2f ms: %.2f x (target <= 1.5)\n",
                    kQualities[q], flying * 1e3, bare * 1e3, flying / bare);
    }
    std::printf(
        "start to first drawn frame at the default quality %.0f ms (target <= 250 warm, <= 500 cold)\n",
        Median(g_figures.startUp) * 1e3);
    std::printf(
        "peak memory at the default quality %.0f MiB (target <= 120; %.0f MiB after the first flight); with "
        "the high quality %.0f MiB\n",
        g_figures.defaultQualityPeak, g_figures.firstFlightPeak, PeakMegabytes());
    return 0;
}
