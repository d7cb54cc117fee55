// Short voice-like cues by formant synthesis: a band-limited glottal pulse train (harmonics
// falling at 1/k) with a pitch contour, shaped into vowels by three parallel band-pass
// resonators that glide between vowel targets. Breath and hiss are noise through filters.
#include <algorithm>
#include <cmath>

#include "art/SoundRecipes.h"

namespace art::sounds {

using namespace sk::synth;
namespace {

using Kind = Biquad::Kind;

struct Vowel {
    float f1, f2, f3;  // formant centres, Hz
};

// Rough formant targets of a light adult voice.
constexpr Vowel kE{480, 1900, 2600};
constexpr Vowel kI{310, 2300, 3000};
constexpr Vowel kO{500, 880, 2550};
constexpr Vowel kU{340, 820, 2300};
constexpr Vowel kN{280, 1500, 2500};  // nasal murmur
constexpr Vowel kR{360, 1150, 1650};  // the low third formant of an "r"
constexpr Vowel kL{360, 1250, 2750};

struct Syllable {
    double start = 0.0;
    float seconds = 0.3f;     // voiced part
    std::vector<Vowel> path;  // formant targets visited evenly over the voiced part
    float hzFrom = 200.0f, hzTo = 200.0f;
    float gain = 1.0f;
    float breath = 0.0f;  // aspiration before the vowel, as in "h"
    float hiss = 0.0f;    // sibilance after it, as in "s"
};

Vowel Blend(const Vowel& a, const Vowel& b, float x) {
    return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

Vowel AlongPath(const std::vector<Vowel>& path, float x) {
    if (path.size() == 1) return path[0];
    const float pos = std::clamp(x, 0.0f, 1.0f) * float(path.size() - 1);
    const size_t at = std::min(size_t(pos), path.size() - 2);
    return Blend(path[at], path[at + 1], RaisedCosine(pos - float(at)));
}

// The glottal source: the first 28 harmonics at 1/k, low enough to stay below Nyquist at 330 Hz.
HarmonicSeries GlottalSource() {
    HarmonicSeries series;
    for (int k = 1; k <= 28; ++k) series.Add(1.0f / float(k), 0.0f);
    return series;
}

void AddSyllable(Buffer& out, Noise& noise, const Syllable& s) {
    static const HarmonicSeries source = GlottalSource();
    const size_t breath = SampleCount(s.breath);
    const size_t voiced = SampleCount(s.seconds);
    const size_t hiss = SampleCount(s.hiss);
    const size_t first = SampleCount(s.start);
    Biquad formant[3];
    Biquad sibilant(Kind::BandPass, 6500, 1.4f);
    Biquad lips(Kind::LowPass, 5000, 0.7f);  // the band-passes leak highs that no throat makes
    const float formantGain[3] = {1.0f, 0.7f, 0.35f};
    const float bandwidth[3] = {90.0f, 110.0f, 170.0f};
    double phase = 0.0;

    for (size_t n = 0; n < breath + voiced + hiss && first + n < out.size(); ++n) {
        const float tv = (float(n) - float(breath)) / kSampleRate;  // time into the voiced part
        const float x = std::clamp(tv / s.seconds, 0.0f, 1.0f);
        if (n % 32 == 0) {
            const Vowel v = AlongPath(s.path, x);
            const float centre[3] = {v.f1, v.f2, v.f3};
            for (int f = 0; f < 3; ++f) formant[f].Set(Kind::BandPass, centre[f], centre[f] / bandwidth[f]);
        }
        float excitation = 0.0f;
        if (tv >= 0.0f && tv < s.seconds) {
            const float glide = RaisedCosine(x);
            const float vibrato = 1.0f + 0.006f * std::sin(float(kTwoPi) * 5.0f * tv);
            const double hz = s.hzFrom * std::pow(s.hzTo / s.hzFrom, glide) * vibrato;
            phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
            const float env =
                RaisedCosine(tv / 0.025f) * RaisedCosine((s.seconds - tv) / 0.09f) * (1.0f - 0.3f * x);
            excitation += env * source.Eval(phase);
        }
        if (tv < 0.02f && breath > 0) {  // aspiration fades in, then under the vowel's onset
            const float tb = float(n) / kSampleRate;
            excitation += 0.9f * RaisedCosine(tb / (0.6f * s.breath)) * RaisedCosine((0.02f - tv) / 0.03f) *
                          noise.White();
        }
        float y = 0.0f;
        for (int f = 0; f < 3; ++f) y += formantGain[f] * formant[f].Process(excitation);
        y = lips.Process(y);
        const float th = tv - s.seconds;  // time into the hiss
        if (hiss > 0 && th > -0.02f) {
            const float env = RaisedCosine((th + 0.02f) / 0.03f) * RaisedCosine((s.hiss - th) / 0.03f);
            y += 0.25f * env * sibilant.Process(noise.White());
        }
        out[first + n] += s.gain * y;
    }
}

Buffer Speak(double seconds, uint64_t seed, const std::vector<Syllable>& syllables) {
    Buffer out(SampleCount(seconds), 0.0f);
    Noise noise(seed);
    for (const Syllable& s : syllables) AddSyllable(out, noise, s);
    return out;
}

}  // namespace

Buffer FailVoice() {  // "oh no", sinking
    return Speak(
        1.12, 0x4641494Cull,
        {{0.02, 0.36f, {kO, kO, kU}, 215, 185, 1.0f}, {0.44, 0.62f, {kN, kO, kO, kU}, 178, 105, 1.0f}});
}

Buffer CompleteVoice() {  // "hoo-ray!", lifting
    return Speak(
        1.0, 0x434F4D50ull,
        {{0.02, 0.27f, {kU, kU}, 185, 205, 0.9f, 0.08f}, {0.44, 0.5f, {kR, kE, kE, kI}, 225, 320, 1.0f}});
}

Buffer StartVoice() {  // "let's go!", bright
    return Speak(0.92, 0x53544152ull,
                 {{0.02, 0.21f, {kL, kE, kE}, 235, 255, 1.0f, 0.0f, 0.07f},
                  {0.38, 0.46f, {kO, kO, kU}, 250, 330, 1.0f, 0.015f}});
}

}  // namespace art::sounds
