/*
 * Building blocks for synthesised sound: seeded noise, a filter, and routines that mix tones and
 * noise bursts into a float buffer. AddTone and AddNoiseBurst add to what the buffer already holds
 * and never resize it, so the caller sizes it first and layers sounds by repeated calls. Noise and
 * filters carry state from sample to sample, so the order of draws shapes the result.
 */
#include "platform/audio/SynthDsp.h"

#include <algorithm>
#include <cmath>

namespace sk::synth {

size_t SampleCount(double seconds) {
    return seconds <= 0.0 ? 0 : size_t(std::lround(seconds * kSampleRate));
}

float MidiHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float RaisedCosine(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(float(kTwoPi / 2) * x);
}

uint64_t Noise::Next() {
    // splitmix64: tiny, fast and well mixed even for small seeds.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Noise::White() {
    return float(double(Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

float Noise::Uniform(float lo, float hi) {
    return lo + (hi - lo) * 0.5f * (White() + 1.0f);
}

void Biquad::Set(Kind kind, float hz, float q) {
    // Holding the frequency between 10 Hz and just under half the sample rate, and q above zero,
    // keeps alpha positive; a0 then stays above 1 and the filter stable.
    const double f = std::clamp(double(hz), 10.0, 0.45 * kSampleRate);
    const double w0 = kTwoPi * f / kSampleRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * std::max(double(q), 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind) {
        case Kind::LowPass:
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
            break;
        case Kind::HighPass:
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
            break;
        case Kind::BandPass:  // gain 1 at the centre frequency
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    // Transposed direct form II: z1 and z2 hold what earlier samples still add to the output, so
    // samples must arrive in order.
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return float(y);
}

namespace {

// Adds `value` at `index`, wrapping around the end or dropping it. Returns false once past the end.
bool Put(Buffer& out, size_t index, float value, bool wrap) {
    if (out.empty()) return false;
    if (index >= out.size()) {
        if (!wrap) return false;
        // In a 1000-sample loop, index 1010 lands on 10, so a note's tail rings on over the loop's
        // start.
        index %= out.size();
    }
    out[index] += value;
    return true;
}

// Gain of the short fade that brings a note to exactly zero at its end.
float EndTaper(float t, float seconds) {
    // The fade takes 20 ms, or a quarter of the note when the note is shorter than 80 ms.
    const float tail = std::min(0.02f, 0.25f * seconds);
    return t > seconds - tail ? RaisedCosine((seconds - t) / tail) : 1.0f;
}

// For bursts: the attack ramp, then an exponential fall with time constant `decay`.
float AttackDecay(float t, float attack, float decay) {
    if (t < attack) return RaisedCosine(t / attack);
    return std::exp(-(t - attack) / decay);
}

}  // namespace

void AddTone(Buffer& out, const Tone& tone, bool wrap) {
    static const std::vector<Partial> kSine{{1.0f, 1.0f}};
    const std::vector<Partial>& partials = tone.partials.empty() ? kSine : tone.partials;
    const size_t first = SampleCount(tone.start);
    const size_t count = SampleCount(tone.seconds);
    const float glide = tone.glideSeconds > 0.0f ? tone.glideSeconds : tone.seconds;
    // Multiplying by this once per sample brings the envelope down to 1/e after tone.decay
    // seconds, without an exp call each time.
    const double decayStep = std::exp(-1.0 / (double(tone.decay) * kSampleRate));

    // Pitch is held for blocks of a few samples; inside a block each partial is a rotating phasor,
    // re-seeded from its exact phase at the block start so it never drifts. Glides and vibrato are
    // far slower than a block, so this costs nothing audible and saves most of the sine calls.
    constexpr size_t kBlock = 16;
    struct Voice {
        double phase = 0.0, re = 0.0, im = 0.0, stepRe = 1.0, stepIm = 0.0, amp = 0.0, ampStep = 1.0;
        bool audible = false;
    };
    std::vector<Voice> voices(partials.size());
    for (size_t p = 0; p < partials.size(); ++p) {
        voices[p].amp = partials[p].amp;
        // Higher partials die away faster: ratio 3 with damping 2 fades at a rate of 4 per second,
        // while ratio 1 and below is not damped.
        const double damping =
            partials[p].ratio > 1.0f ? double(tone.damping) * (partials[p].ratio - 1.0f) : 0.0;
        voices[p].ampStep = std::exp(-damping / kSampleRate);
    }

    double decayEnv = 1.0;
    for (size_t n = 0; n < count; ++n) {
        const float t = float(n) / kSampleRate;
        if (n % kBlock == 0) {
            float hz = tone.hz;
            // Glides by ratio, so the pitch moves evenly in semitones: from 200 to 800 Hz, the
            // halfway point is 400. After the glide it holds endHz.
            if (tone.endHz > 0.0f) hz *= std::pow(tone.endHz / tone.hz, std::min(1.0f, t / glide));
            if (tone.vibratoSemitones > 0.0f) {
                hz *= std::exp2(tone.vibratoSemitones / 12.0f * std::sin(float(kTwoPi) * tone.vibratoHz * t));
            }
            for (size_t p = 0; p < voices.size(); ++p) {
                Voice& v = voices[p];
                const double step = kTwoPi * hz * partials[p].ratio / kSampleRate;
                // A partial above half the sample rate would fold back as a false lower tone, so
                // it is muted short of that while its phase runs on.
                v.audible = hz * partials[p].ratio < 0.45f * kSampleRate;
                v.re = std::cos(v.phase);
                v.im = std::sin(v.phase);
                v.stepRe = std::cos(step);
                v.stepIm = std::sin(step);
                // The next block starts where this block's step leaves off, so a change of pitch
                // bends the waveform without a jump.
                v.phase = std::fmod(v.phase + step * kBlock, kTwoPi);
            }
        }
        float env = t < tone.attack ? RaisedCosine(t / tone.attack) : float(decayEnv);
        // The decay waits for the attack to finish, so it starts from full level however long the
        // attack is.
        if (t >= tone.attack) decayEnv *= decayStep;
        env *= EndTaper(t, tone.seconds);
        double sum = 0.0;
        for (Voice& v : voices) {
            if (v.audible) sum += v.amp * v.im;
            v.amp *= v.ampStep;
            const double re = v.re * v.stepRe - v.im * v.stepIm;
            v.im = v.im * v.stepRe + v.re * v.stepIm;
            v.re = re;
        }
        if (!Put(out, first + n, tone.gain * env * float(sum), wrap)) break;
    }
}

// The burst is a copy, so filtering leaves the caller's filter state alone, while the shared noise
// source moves on with each draw.
void AddNoiseBurst(Buffer& out, Noise& noise, NoiseBurst burst, bool wrap) {
    const size_t first = SampleCount(burst.start);
    const size_t count = SampleCount(burst.seconds);
    for (size_t n = 0; n < count; ++n) {
        const float t = float(n) / kSampleRate;
        const float env = AttackDecay(t, burst.attack, burst.decay) * EndTaper(t, burst.seconds);
        if (!Put(out, first + n, burst.gain * env * burst.filter.Process(noise.White()), wrap)) break;
    }
}

void HarmonicSeries::Add(float amp, float phase) {
    // Splits amp * sin(theta + phase) into a sine and a cosine part, so Eval needs no phase.
    sinWeight.push_back(amp * std::cos(phase));
    cosWeight.push_back(amp * std::sin(phase));
}

float HarmonicSeries::Eval(double theta) const {
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    double c = c1, s = s1, sum = 0.0;
    for (size_t k = 0; k < sinWeight.size(); ++k) {
        sum += sinWeight[k] * s + cosWeight[k] * c;
        // Angle addition steps from one harmonic to the next, so the whole series costs one sine
        // and one cosine call; entry 0 is the fundamental.
        const double nc = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = nc;
    }
    return float(sum);
}

Buffer WhiteNoise(size_t count, uint64_t seed) {
    Noise noise(seed);
    Buffer out(count);
    for (float& x : out) x = noise.White();
    return out;
}

}  // namespace sk::synth
