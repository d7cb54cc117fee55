// Tunes and stings: additive notes on an equal-tempered scale.
#include <cmath>

#include "art/SoundRecipes.h"

namespace art::sounds {

using namespace sk::synth;
namespace {

// A soft plucked string: a few harmonics, the upper ones dying first.
const std::vector<Partial> kPluck{{1, 1.0f}, {2, 0.45f}, {3, 0.2f}, {4, 0.1f}};
// Odd harmonics only: the round tone of the bass line.
const std::vector<Partial> kRound{{1, 1.0f}, {3, 0.11f}, {5, 0.04f}};
// A bright horn: a rich, slowly falling harmonic series.
const std::vector<Partial> kHorn{{1, 1.0f}, {2, 0.65f}, {3, 0.5f}, {4, 0.32f},
                                 {5, 0.2f}, {6, 0.12f}, {7, 0.06f}};
// A muted horn for the sad tones: fewer upper harmonics.
const std::vector<Partial> kMutedHorn{{1, 1.0f}, {2, 0.5f}, {3, 0.25f}, {4, 0.1f}};

Tone Note(double start, float seconds, float midi, float gain, const std::vector<Partial>& partials) {
    Tone tone;
    tone.start = start;
    tone.seconds = seconds;
    tone.hz = MidiHz(midi);
    tone.gain = gain;
    tone.partials = partials;
    return tone;
}

// Menu tune: 150 beats a minute, eight bars of four, so one pass is exactly 12.8 s.
constexpr double kBeat = 0.4;
constexpr int kBars = 8;

struct MelodyNote {
    float beat;
    float beats;
    int midi;
};

// I-V-vi-IV twice, the second time turning back to the tonic through V so the loop resolves.
const int kChordRoots[kBars] = {60, 55, 57, 53, 60, 55, 53, 55};
const bool kChordMinor[kBars] = {false, false, true, false, false, false, false, false};

const MelodyNote kMelody[] = {
    {0, 1, 76},        {1, 0.5f, 79},     {1.5f, 0.5f, 81},  {2, 1, 79},        {3, 1, 76},  // C
    {4, 1, 74},        {5, 0.5f, 79},     {5.5f, 0.5f, 77},  {6, 1, 76},        {7, 1, 74},  // G
    {8, 1, 72},        {9, 0.5f, 76},     {9.5f, 0.5f, 79},  {10, 1, 81},       {11, 0.5f, 79},
    {11.5f, 0.5f, 76},                                                     // Am
    {12, 1, 77},       {13, 0.5f, 76},    {13.5f, 0.5f, 74}, {14, 2, 72},  // F
    {16, 1, 76},       {17, 0.5f, 79},    {17.5f, 0.5f, 81}, {18, 1, 84},       {19, 0.5f, 83},
    {19.5f, 0.5f, 81},                                                                        // C
    {20, 1, 79},       {21, 0.5f, 74},    {21.5f, 0.5f, 76}, {22, 1, 79},       {23, 1, 74},  // G
    {24, 0.5f, 77},    {24.5f, 0.5f, 79}, {25, 0.5f, 81},    {25.5f, 0.5f, 77}, {26, 1, 76},
    {27, 1, 74},                                                           // F
    {28, 1, 71},       {29, 1, 74},       {30, 1, 79},       {31, 1, 74},  // G
};

}  // namespace

Buffer MenuTune() {
    Buffer out(SampleCount(kBars * 4 * kBeat), 0.0f);
    const bool wrap = true;  // tails at the end of the bar ring on into the start of the loop
    for (const MelodyNote& m : kMelody) {
        Tone tone = Note(m.beat * kBeat, float(m.beats * kBeat + 0.35), float(m.midi), 0.32f, kPluck);
        tone.attack = 0.006f;
        tone.decay = 0.22f + 0.12f * m.beats;
        tone.damping = 1.5f;
        AddTone(out, tone, wrap);
    }

    Noise noise(0x4D454E55ull);
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kChordRoots[bar];
        const int third = root + (kChordMinor[bar] ? 3 : 4);
        const int chord[3] = {root + 12, third + 12, root + 19};
        const int bass[4] = {root - 12, root - 5, root - 12, root};
        for (int beat = 0; beat < 4; ++beat) {
            const double at = (bar * 4 + beat) * kBeat;
            Tone low = Note(at, float(kBeat * 0.95), float(bass[beat]), 0.34f, kRound);
            low.attack = 0.008f;
            low.decay = 0.25f;
            AddTone(out, low, wrap);
            for (int note : chord) {  // off-beat strums
                Tone stab = Note(at + kBeat / 2, 0.2f, float(note), 0.09f, kPluck);
                stab.decay = 0.07f;
                stab.damping = 3.0f;
                AddTone(out, stab, wrap);
            }
            if (beat % 2 == 0) {  // kick: a fast downward sine sweep
                Tone kick;
                kick.start = at;
                kick.seconds = 0.3f;
                kick.gain = 0.45f;
                kick.hz = 130.0f;
                kick.endHz = 45.0f;
                kick.glideSeconds = 0.09f;
                kick.attack = 0.002f;
                kick.decay = 0.11f;
                AddTone(out, kick, wrap);
            } else {  // a soft snare
                AddNoiseBurst(out, noise,
                              {at, 0.18f, 0.12f, 0.001f, 0.05f, Biquad(Biquad::Kind::BandPass, 1800, 0.7f)},
                              wrap);
            }
            AddNoiseBurst(
                out, noise,
                {at + kBeat / 2, 0.06f, 0.07f, 0.001f, 0.015f, Biquad(Biquad::Kind::HighPass, 7000, 0.7f)},
                wrap);
        }
    }
    return out;
}

Buffer LevelCompleteFanfare() {
    Buffer out(SampleCount(2.0), 0.0f);
    const int run[4] = {72, 76, 79, 84};  // C E G C, rising
    for (int i = 0; i < 4; ++i) {
        Tone tone = Note(0.13 * i, 0.2f, float(run[i]), 0.3f, kHorn);
        tone.attack = 0.012f;
        tone.decay = 0.15f;
        AddTone(out, tone);
    }
    const int chord[5] = {72, 76, 79, 84, 88};
    for (int note : chord) {
        Tone tone = Note(0.55, 1.42f, float(note), 0.17f, kHorn);
        tone.attack = 0.02f;
        tone.decay = 0.5f;
        tone.damping = 0.8f;
        tone.vibratoHz = 5.5f;
        tone.vibratoSemitones = 0.08f;
        AddTone(out, tone);
    }
    return out;
}

Buffer LevelFailTones() {
    Buffer out(SampleCount(2.6), 0.0f);
    const int steps[3] = {67, 66, 65};  // three falling semitones, then a long sagging fourth
    for (int i = 0; i < 3; ++i) {
        Tone tone = Note(0.45 * i, 0.42f, float(steps[i]), 0.35f, kMutedHorn);
        tone.attack = 0.04f;
        tone.decay = 0.3f;
        AddTone(out, tone);
    }
    Tone last = Note(1.35, 1.2f, 64, 0.35f, kMutedHorn);
    last.endHz = MidiHz(63.3f);
    last.attack = 0.05f;
    last.decay = 0.5f;
    last.vibratoHz = 4.5f;
    last.vibratoSemitones = 0.3f;
    AddTone(out, last);
    return out;
}

Buffer HelpBlip() {
    Buffer out(SampleCount(0.36), 0.0f);
    const int notes[2] = {81, 88};  // A then E, a soft upward fifth
    for (int i = 0; i < 2; ++i) {
        Tone tone = Note(0.11 * i, 0.22f, float(notes[i]), 0.4f, {{1, 1.0f}, {2, 0.12f}});
        tone.attack = 0.006f;
        tone.decay = 0.06f;
        AddTone(out, tone);
    }
    return out;
}

Buffer TargetFinishSting() {
    Buffer out(SampleCount(1.7), 0.0f);
    const int lift[3] = {68, 72, 75};      // A-flat major, short...
    const int home[4] = {72, 76, 79, 84};  // ...resolving up into C major, held
    for (int note : lift) {
        Tone tone = Note(0.0, 0.3f, float(note), 0.2f, kHorn);
        tone.attack = 0.01f;
        tone.decay = 0.2f;
        AddTone(out, tone);
    }
    for (int note : home) {
        Tone tone = Note(0.26, 1.42f, float(note), 0.2f, kHorn);
        tone.attack = 0.015f;
        tone.decay = 0.55f;
        tone.damping = 0.6f;
        tone.vibratoHz = 5.0f;
        tone.vibratoSemitones = 0.07f;
        AddTone(out, tone);
    }
    return out;
}

}  // namespace art::sounds
