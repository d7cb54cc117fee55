// What a pitched voice costs the audio thread: one mixer buffer (1,024 stereo frames, about 23 ms of
// sound) rendered from the engine loop at a gliding rate. Target: under 230 microseconds, 1 % of the
// buffer's duration, so that the sixteen voices the mixer starts with take under a sixth of one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/Sounds.h"
#include "platform/audio/Resampler.h"

namespace {

void PitchedVoiceBuffer(benchmark::State& state) {
    const sk::PcmClip& pcm = art::Clip("flightEngineLoopSound")->Pcm();
    sk::Resampler voice;
    voice.Start(pcm.samples.data(), pcm.samples.size(), 1, true, 1.0f, 1.0f);
    std::vector<int16_t> out(1024 * 2);
    float rate = 1.0f;
    for (auto _ : state) {
        rate = rate > 1.5f ? 0.8f : rate + 0.01f;
        voice.Render(out.data(), 1024, 2, 1.0, rate, 0.8f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(PitchedVoiceBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
