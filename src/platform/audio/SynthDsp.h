// Building blocks for synthesised sounds: notes with partials and envelopes, filtered noise bursts,
// second-order filters, harmonic series and a fixed-seed noise source. Generators mix into float buffers
// at nominal level; whoever makes a PcmClip of them scales and quantises the mix.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sk::synth {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

size_t SampleCount(double seconds);
float MidiHz(float note);
// Smooth 0 -> 1 ramp for x in [0, 1] (clamped outside).
float RaisedCosine(float x);

// Fixed-seed generator: std:: distributions differ between standard libraries, this does not.
class Noise {
public:
    explicit Noise(uint64_t seed) : state(seed) {}
    float White();  // uniform in [-1, 1)
    float Uniform(float lo, float hi);

private:
    uint64_t Next();
    uint64_t state;
};

// Second-order filter (transposed direct form II, double state so low cut-offs stay clean).
// Coefficients may be changed between samples; the state carries over.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad() = default;
    Biquad(Kind kind, float hz, float q) { Set(kind, hz, q); }
    void Set(Kind kind, float hz, float q);
    float Process(float x);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

struct Partial {
    float ratio = 1.0f;
    float amp = 1.0f;
};

// One note: an attack, an exponential decay, and a short taper so it is silent at `seconds`.
struct Tone {
    double start = 0.0;
    float seconds = 0.5f;
    float hz = 440.0f;
    float endHz = 0.0f;         // > 0: exponential glide towards it
    float glideSeconds = 0.0f;  // 0: glide over the whole note
    float gain = 0.3f;
    float attack = 0.005f;
    float decay = 0.3f;    // time constant after the attack
    float damping = 0.0f;  // upper partials die faster, like a struck bar: exp(-t * damping * (ratio - 1))
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    std::vector<Partial> partials;  // empty: a pure sine
};

// With `wrap`, whatever runs past the end continues at the start, so loops close seamlessly.
void AddTone(Buffer& out, const Tone& tone, bool wrap = false);

// A burst of filtered noise: raised-cosine attack, exponential decay, silent at `seconds`.
struct NoiseBurst {
    double start = 0.0;
    float seconds = 0.2f;
    float gain = 0.3f;
    float attack = 0.002f;
    float decay = 0.05f;
    Biquad filter;
};
void AddNoiseBurst(Buffer& out, Noise& noise, NoiseBurst burst, bool wrap = false);

// sum_k a_k sin(k theta + p_k) with one sin/cos per call: harmonics come from a complex rotation.
class HarmonicSeries {
public:
    void Add(float amp, float phase);  // next harmonic number
    float Eval(double theta) const;
    size_t Size() const { return sinWeight.size(); }

private:
    std::vector<double> sinWeight, cosWeight;
};

// Runs `process(i, input[i])` over a periodic input twice and keeps the second pass, so filter
// state at the start equals the state after a full period and the output is itself periodic.
template <class Fn>
Buffer ProcessLoop(const Buffer& input, Fn&& process) {
    Buffer out(input.size(), 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < input.size(); ++i) {
            float y = process(i, input[i]);
            if (pass == 1) out[i] = y;
        }
    }
    return out;
}

Buffer WhiteNoise(size_t count, uint64_t seed);

}  // namespace sk::synth
