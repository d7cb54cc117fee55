// Decoded sound: 16-bit samples in memory, and the WAV file image the mixer loads them from.
//
//   sk::PcmClip clip;                                  // filled by a synthesiser or a decoder
//   std::vector<uint8_t> wav = sk::EncodeWav(clip);    // an in-memory .wav the mixer can load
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

// A complete RIFF/WAVE file image (16-bit PCM, little-endian).
std::vector<uint8_t> EncodeWav(const PcmClip& clip);

}  // namespace sk
