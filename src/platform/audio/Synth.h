// Every sound of the game is made by code at start-up rather than loaded from recordings.
//
//   sk::PcmClip clip = sk::SynthesizeClip("crash");   // mono, 16-bit, 44.1 kHz
//   std::vector<uint8_t> wav = sk::EncodeWav(clip);    // an in-memory .wav the mixer can load
//
// A clip is a pure function of its name: the same name gives the same samples on every run and
// every machine, so tests and recorded play logs stay comparable.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sk {

struct PcmClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved when channels > 1
    bool loopable = false;         // the last sample runs on into the first without a click
    float Seconds() const;
};

// Throws std::invalid_argument naming the clip when `name` is not in SynthClipNames().
PcmClip SynthesizeClip(const std::string& name);

// The game's clips, in the order the sound player declares them.
const std::vector<std::string>& SynthClipNames();

// A complete RIFF/WAVE file image (16-bit PCM, little-endian).
std::vector<uint8_t> EncodeWav(const PcmClip& clip);

}  // namespace sk
