/*
 * Derives a clip's length: 88200 interleaved stereo samples at 44100 Hz last one second.
 */
#include "platform/audio/PcmClip.h"

namespace sk {

float PcmClip::Seconds() const {
    if (sampleRate <= 0 || channels <= 0) return 0.0f;
    return float(double(samples.size()) / (double(sampleRate) * channels));
}

}  // namespace sk
