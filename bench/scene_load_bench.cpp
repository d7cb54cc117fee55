// The hand-over from the loading screen to the flying scene in a real window (offscreen EGL on Mesa, the
// clock following the wall clock as the desktop game's does), from the end of the loading bar's countdown:
// the longest frame of the loading screen while the scene loads, the frame at whose end the switch comes
// (the objects built), the longest of the flying scene's first frames (its first draws, where Mesa compiles
// what it draws for the first time), and the whole load up to the switch. Each round loads the scene both
// ways: its data prepared on a worker thread, and for comparison all of it built in one step on the main
// loop. The last lines sum these up (medians).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "frontend/Loading.h"
#include "platform/render/RenderModule.h"
#include "scenes/FinalScene.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> loading, switching, first, load;
} g_figures[2];  // 0: in one step, 1: prepared in the background

const char* const kWays[2] = {"in one step on the main loop", "prepared in the background"};
constexpr const char* kOneStep = "FinalSceneInOneStep";

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The flying scene's first frames, where its first draws happen.
constexpr int kFramesAfterSwitch = 3;

// One hand-over, in seconds.
struct HandOverTimes {
    double loading = 0.0, switching = 0.0, first = 0.0, load = 0.0;
};

HandOverTimes HandOver(bool background) {
    app::RuntimeSettings settings = app::OffscreenWindowSettings(1280, 720);
    settings.realTime = true;
    auto game = bench::StartOrDie(settings);
    game->Engine().RegisterScene(kOneStep, [] {
        sk::PreparationProgress progress;
        scenes::FinalSceneData data = scenes::PrepareFinalScene()(progress);
        scenes::BuildFinalScene(data);
    });
    StaticVariables::selectedLevel = 1;
    StaticVariables::selectedFlight = 1;
    StaticVariables::tutoShown = "true";
    const std::string target = background ? scenes::FinalScene : kOneStep;
    Loading::levelname = target;
    game->Engine().LoadSceneNow(scenes::Loading);
    auto* render = game->Engine().GetModule<sk::RenderModule>();
    auto frame = [&] {
        const auto start = Clock::now();
        game->Frame();
        render->Finish();
        return Seconds(start);
    };
    for (int i = 0; i < 5; ++i) frame();  // shaders compiled, the screen drawn once
    sk::GameObject* holder = sk::GameObject::Find("Loading");
    if (!holder) bench::Game::Die("the loading scene has no Loading object");
    auto* loading = holder->GetComponent<Loading>();
    while (loading->fVal > 0.0f) frame();

    const auto loadStart = Clock::now();
    HandOverTimes times;
    for (int n = 0;; ++n) {
        const double seconds = frame();
        if (game->Engine().ActiveSceneName() == target) {
            times.switching = seconds;
            times.load = Seconds(loadStart);
            break;
        }
        times.loading = std::max(times.loading, seconds);
        if (n > 6000) bench::Game::Die("the flying scene never arrived");
    }
    for (int n = 0; n < kFramesAfterSwitch; ++n) times.first = std::max(times.first, frame());
    return times;
}

void LoadingToFlyingScene(benchmark::State& state) {
    for (auto _ : state)
        for (int way : {0, 1}) {
            const HandOverTimes times = HandOver(way == 1);
            g_figures[way].loading.push_back(times.loading);
            g_figures[way].switching.push_back(times.switching);
            g_figures[way].first.push_back(times.first);
            g_figures[way].load.push_back(times.load);
        }
    for (int way : {0, 1}) {
        const std::string tag = way ? " (background)" : " (one step)";
        state.counters["switch frame ms" + tag] = Median(g_figures[way].switching) * 1000.0;
        state.counters["load ms" + tag] = Median(g_figures[way].load) * 1000.0;
    }
}
BENCHMARK(LoadingToFlyingScene)->Iterations(5)->Unit(benchmark::kMillisecond);

struct Summary {
    ~Summary() {
        for (int way : {0, 1}) {
            const Figures& f = g_figures[way];
            if (f.load.empty()) continue;
            std::printf(
                "hand-over %s: loading screen's longest frame %.1f ms, switch frame %.1f ms, flying "
                "scene's first frames %.1f ms, whole load %.1f ms (medians of %zu)\n",
                kWays[way], Median(f.loading) * 1000.0, Median(f.switching) * 1000.0,
                Median(f.first) * 1000.0, Median(f.load) * 1000.0, f.load.size());
        }
    }
} g_summary;

}  // namespace
