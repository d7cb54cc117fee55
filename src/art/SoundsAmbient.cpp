// Wind and engine. The loops are built to be exactly periodic: every oscillator and modulator
// completes a whole number of cycles per loop, and noise is filtered around the loop (see
// ProcessLoop), so the last sample runs straight on into the first.
#include <algorithm>
#include <cmath>

#include "art/SoundRecipes.h"

namespace art::sounds {

using namespace sk::synth;
namespace {

using Kind = Biquad::Kind;

// The engine loop lasts two seconds, so every frequency in it is a multiple of 0.5 Hz.
constexpr double kEngineLoopSeconds = 2.0;
constexpr double kIdleHz = 55.0;  // crankshaft firing rate at cruise

// Phase of `hz` at sample `i`, reduced exactly: hz * i is a whole number of half-hertz-samples.
double LoopPhase(double hz, size_t i) {
    return kTwoPi * std::fmod(hz * double(i), double(kSampleRate)) / kSampleRate;
}

// The engine's harmonic colour: strong low harmonics, a bump around the 6th-8th (the exhaust bark).
HarmonicSeries EngineHarmonics(int count, uint64_t seed) {
    Noise noise(seed);
    HarmonicSeries series;
    for (int k = 1; k <= count; ++k) {
        const float bark = 0.6f * std::exp(-0.5f * float((k - 7) * (k - 7)) / 4.0f);
        series.Add(1.0f / std::pow(float(k), 0.8f) + bark, noise.Uniform(0.0f, float(kTwoPi)));
    }
    return series;
}

}  // namespace

Buffer WindLoop() {
    const size_t count = SampleCount(10.0);
    const Buffer white = WhiteNoise(count, 0x57494E44ull);
    // Gusts: a slow swell in [0.1, 1], whole cycles per loop.
    Buffer gust(count);
    for (size_t i = 0; i < count; ++i) {
        const double x = double(i) / double(count);
        gust[i] = float(0.55 + 0.25 * std::sin(kTwoPi * 2 * x + 0.7) + 0.15 * std::sin(kTwoPi * 5 * x + 2.1) +
                        0.05 * std::sin(kTwoPi * 11 * x));
    }
    Biquad body, whistle;
    Biquad rumble(Kind::LowPass, 120, 0.7f);
    return ProcessLoop(white, [&](size_t i, float x) {
        const float g = gust[i];
        if (i % 16 == 0) {
            body.Set(Kind::BandPass, 250.0f + 500.0f * g, 0.8f);
            whistle.Set(Kind::BandPass, 700.0f + 650.0f * g, 14.0f);
        }
        return body.Process(x) * (0.3f + 0.7f * g) + 2.0f * whistle.Process(x) * g * g +
               0.5f * rumble.Process(x);
    });
}

Buffer AirstreamLoop() {
    // Air over the wings rather than weather: steady, with a faint slow waver, so that it reads as
    // speed. Played faster it turns brighter as well as louder, which is how it follows the airspeed.
    const size_t count = SampleCount(4.0);
    const Buffer white = WhiteNoise(count, 0x41495253ull);
    Biquad rush(Kind::BandPass, 520, 0.6f);
    Biquad edge(Kind::BandPass, 1800, 2.5f);
    Biquad rumble(Kind::LowPass, 160, 0.7f);
    return ProcessLoop(white, [&](size_t i, float x) {
        const double t = double(i) / double(count);
        const float waver =
            float(1.0 + 0.12 * std::sin(kTwoPi * 3 * t) + 0.06 * std::sin(kTwoPi * 7 * t + 1.3));
        return waver * (rush.Process(x) + 0.25f * edge.Process(x)) + 0.6f * rumble.Process(x);
    });
}

Buffer EngineLoop() {
    const size_t count = SampleCount(kEngineLoopSeconds);
    const HarmonicSeries main = EngineHarmonics(22, 0x454E4731ull);
    // A second, slightly faster cylinder bank: its beating against the first gives the drone life.
    const HarmonicSeries bank = EngineHarmonics(8, 0x454E4732ull);
    const double bankHz = kIdleHz + 0.5;

    const Buffer white = WhiteNoise(count, 0x454E4733ull);
    Biquad exhaust(Kind::BandPass, 380, 0.9f);
    // The muffler keeps the hiss of each firing pulse from sounding like static.
    Biquad muffler(Kind::LowPass, 900, 0.7f);
    const Buffer noise =
        ProcessLoop(white, [&](size_t, float x) { return muffler.Process(exhaust.Process(x)); });

    Buffer out(count);
    for (size_t i = 0; i < count; ++i) {
        const double firing = 0.5 + 0.5 * std::sin(LoopPhase(kIdleHz, i));
        const double prop = 1.0 + 0.3 * std::sin(LoopPhase(kIdleHz / 2, i));  // propeller blade pass
        const double tone = main.Eval(LoopPhase(kIdleHz, i)) + 0.35 * bank.Eval(LoopPhase(bankHz, i));
        out[i] = float(prop * (0.25 * tone + 2.5 * firing * firing * noise[i]));
    }
    return out;
}

Buffer EngineStart() {
    const double seconds = 2.6;
    const size_t count = SampleCount(seconds);
    // Same voice as the loop so the hand-over is smooth; the crankshaft spins up towards cruise.
    const HarmonicSeries main = EngineHarmonics(22, 0x454E4731ull);
    Noise noise(0x53544152ull);
    Biquad exhaust, muffler;
    Buffer out(count);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        const float spin = (1.0f - std::exp(-t / 0.8f)) / (1.0f - std::exp(-2.4f / 0.8f));
        const double hz = 12.0 + (kIdleHz - 12.0) * std::min(1.0f, spin);
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi * 2);  // two turns: the half-rate prop
        if (i % 32 == 0) {
            exhaust.Set(Kind::BandPass, float(7.0 * hz), 0.9f);
            muffler.Set(Kind::LowPass, float(16.0 * hz), 0.7f);
        }
        // At low revs the cylinders cough unevenly; the sputter smooths out as the engine catches.
        const float sputter =
            1.0f - 0.85f * (1.0f - std::min(1.0f, spin)) * (0.5f + 0.5f * float(std::sin(phase / 2)));
        const double firing = 0.5 + 0.5 * std::sin(phase);
        const double prop = 1.0 + 0.3 * std::sin(phase / 2);
        const double tone = 0.25 * main.Eval(phase);
        const double level = RaisedCosine(t / 0.5f) * RaisedCosine(float(seconds - t) / 0.3f);
        out[i] = float(level * sputter * prop *
                       (tone + 2.5 * firing * firing * muffler.Process(exhaust.Process(noise.White()))));
    }
    return out;
}

}  // namespace art::sounds
