// One-shot effects: filtered noise for impacts and air, struck-bar partials for chimes and coins.
#include <cmath>

#include "art/SoundRecipes.h"

namespace art::sounds {

using namespace sk::synth;
namespace {

using Kind = Biquad::Kind;

// Inharmonic partials of a small struck metal bar: what makes a chime or a coin ring.
const std::vector<Partial> kBell{{1, 1.0f}, {2.76f, 0.45f}, {5.40f, 0.22f}, {8.93f, 0.1f}};
// A glassier bell for stars: mostly harmonic, a little shimmer on top.
const std::vector<Partial> kGlass{{1, 1.0f}, {2, 0.35f}, {3, 0.12f}, {4.2f, 0.08f}};

Tone Bell(double start, float seconds, float midi, float gain, const std::vector<Partial>& partials,
          float decay) {
    Tone tone;
    tone.start = start;
    tone.seconds = seconds;
    tone.hz = MidiHz(midi);
    tone.gain = gain;
    tone.partials = partials;
    tone.attack = 0.002f;
    tone.decay = decay;
    tone.damping = 1.2f;
    return tone;
}

}  // namespace

Buffer WaterSplash() {
    const double seconds = 1.6;
    Buffer out(SampleCount(seconds), 0.0f);
    Noise noise(0x53504C41ull);
    AddNoiseBurst(out, noise,
                  {0.0, 0.9f, 0.8f, 0.004f, 0.14f, Biquad(Kind::BandPass, 1200, 0.6f)});  // the hit
    AddNoiseBurst(out, noise,
                  {0.0, 0.8f, 0.7f, 0.003f, 0.2f, Biquad(Kind::LowPass, 280, 0.7f)});  // the thump
    AddNoiseBurst(out, noise, {0.02, 1.4f, 0.4f, 0.03f, 0.28f, Biquad(Kind::BandPass, 4500, 0.7f)});  // spray

    // Bubbles: short sines whose pitch rises as each bubble shrinks; fewer and quieter over time.
    for (int i = 0; i < 46; ++i) {
        const float u = noise.Uniform(0.0f, 1.0f);
        const double at = 0.06 + 1.25 * u * u;
        Tone bubble;
        bubble.start = at;
        bubble.hz = noise.Uniform(380.0f, 1500.0f);
        bubble.endHz = bubble.hz * noise.Uniform(1.3f, 1.8f);
        bubble.seconds = noise.Uniform(0.04f, 0.09f);
        bubble.attack = 0.002f;
        bubble.decay = bubble.seconds * 0.4f;
        bubble.gain = 0.22f * (1.0f - 0.6f * float(at / seconds));
        AddTone(out, bubble);
    }
    return out;
}

Buffer CrashBoom() {
    const double seconds = 2.0;
    Buffer out(SampleCount(seconds), 0.0f);
    Noise noise(0x43524153ull);

    // The boom: low noise whose cut-off closes as it dies away.
    Biquad boom;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kSampleRate;
        if (i % 32 == 0) boom.Set(Kind::LowPass, 100.0f + 1100.0f * std::exp(-t / 0.18f), 0.8f);
        const float env = RaisedCosine(t / 0.004f) * std::exp(-t / 0.45f);
        out[i] += 1.6f * env * boom.Process(noise.White());
    }

    // A sub-bass thud under it.
    Tone thud;
    thud.hz = 85.0f;
    thud.endHz = 32.0f;
    thud.glideSeconds = 0.35f;
    thud.seconds = 1.2f;
    thud.attack = 0.003f;
    thud.decay = 0.3f;
    thud.gain = 0.7f;
    AddTone(out, thud);

    // Crunch: a thinning crackle of tiny bright bursts over the first part of the boom.
    for (int i = 0; i < 140; ++i) {
        const float u = noise.Uniform(0.0f, 1.0f);
        const float at = 0.9f * u * u;
        const float gain = noise.Uniform(0.15f, 0.5f) * std::exp(-at / 0.35f);
        AddNoiseBurst(
            out, noise,
            {at, 0.025f, gain, 0.0005f, 0.005f, Biquad(Kind::BandPass, noise.Uniform(900, 4200), 1.2f)});
    }

    // A little saturation for grit.
    for (float& x : out) x = std::tanh(1.5f * x);
    return out;
}

Buffer StarChime() {
    Buffer out(SampleCount(0.85), 0.0f);
    const int run[4] = {88, 91, 96, 100};  // E G C E, climbing
    for (int i = 0; i < 4; ++i) {
        Tone tone = Bell(0.065 * i, 0.62f, float(run[i]), 0.3f, kGlass, 0.17f);
        AddTone(out, tone);
    }
    return out;
}

Buffer ButtonClick() {
    Buffer out(SampleCount(0.06), 0.0f);
    Noise noise(0x434C4943ull);
    AddNoiseBurst(out, noise, {0.0, 0.03f, 0.9f, 0.0003f, 0.002f, Biquad(Kind::HighPass, 2500, 0.7f)});
    Tone tick;
    tick.hz = 1900.0f;
    tick.seconds = 0.05f;
    tick.attack = 0.0005f;
    tick.decay = 0.007f;
    tick.gain = 0.5f;
    AddTone(out, tick);
    Tone body = tick;
    body.hz = 620.0f;
    body.decay = 0.011f;
    body.gain = 0.35f;
    AddTone(out, body);
    return out;
}

Buffer RingWhoosh() {
    const double seconds = 1.05;
    Buffer out(SampleCount(seconds), 0.0f);
    Noise noise(0x52494E47ull);

    // Air rushing past: band-passed noise whose centre and level swell and fall together.
    Biquad air;
    const float whoosh = 0.7f;
    for (size_t i = 0; i < SampleCount(whoosh); ++i) {
        const float x = float(i) / kSampleRate / whoosh;
        const float swell = std::sin(float(kTwoPi / 2) * x);
        if (i % 32 == 0) air.Set(Kind::BandPass, 300.0f + 2400.0f * swell * swell * swell, 1.2f);
        out[i] += 1.4f * swell * swell * air.Process(noise.White());
    }

    AddTone(out, Bell(0.3, 0.74f, 93, 0.28f, kBell, 0.22f));  // A
    AddTone(out, Bell(0.33, 0.72f, 100, 0.2f, kBell, 0.2f));  // E
    return out;
}

Buffer CoinKaChing() {
    Buffer out(SampleCount(1.1), 0.0f);
    Noise noise(0x434F494Eull);

    // "Ka": two quick metallic ticks.
    for (int i = 0; i < 2; ++i) {
        const double at = 0.04 * i;
        AddNoiseBurst(out, noise, {at, 0.035f, 0.5f, 0.0005f, 0.006f, Biquad(Kind::BandPass, 3500, 2.0f)});
        Tone ping = Bell(at, 0.04f, 0, 0.25f, {{1, 1.0f}}, 0.01f);
        ping.hz = 2400.0f + 300.0f * i;
        AddTone(out, ping);
    }

    // "Ching": two bright bells; a copy a few hertz off makes the shimmer of a spinning coin.
    const double ching = 0.09;
    AddTone(out, Bell(ching, 1.0f, 95, 0.3f, kBell, 0.3f));    // B
    AddTone(out, Bell(ching, 1.0f, 100, 0.3f, kBell, 0.32f));  // E
    Tone shimmer = Bell(ching, 1.0f, 100, 0.15f, kBell, 0.32f);
    shimmer.hz += 7.0f;
    AddTone(out, shimmer);
    return out;
}

}  // namespace art::sounds
