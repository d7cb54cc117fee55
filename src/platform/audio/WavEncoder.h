// The sizes in a 16-bit PCM WAV file's header. RIFF counts in 32 bits, so a clip of more than about
// 2^31 samples, or a sample rate and channel count whose byte rate overflows, has no WAV form: those are
// refused rather than written with sizes that wrapped. EncodeWav (PcmClip.h) writes the file from this.
#pragma once
#include <cstdint>

#include "platform/core/Result.h"

namespace sk {

struct WavLayout {
    uint32_t channels = 1;
    uint32_t sampleRate = 44100;
    uint32_t riffBytes = 0;  // everything after the RIFF size field
    uint32_t dataBytes = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint64_t fileBytes = 0;
};

// Channels and rate of zero or less mean mono and 44.1 kHz.
Result<WavLayout> PlanWav(uint64_t sampleCount, int channels, int sampleRate);

}  // namespace sk
