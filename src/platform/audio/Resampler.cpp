/*
 * Start takes the clip and resets the position; each Render then walks that position through the
 * clip in fractional steps, blending neighbouring frames. Position, rate and gain carry over from
 * one Render to the next, so consecutive blocks join up.
 */
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>

namespace sk {

void Resampler::Start(const int16_t* samples, size_t frames, int channels, bool loop, float rate,
                      float gain) {
    samples_ = samples;
    frames_ = samples ? frames : 0;
    channels_ = std::max(1, channels);
    loop_ = loop;
    position_ = 0.0;
    rate_ = std::max(0.0f, rate);
    gain_ = std::max(0.0f, gain);
}

float Resampler::Read(size_t frame, int channel) const {
    if (frame >= frames_) {
        if (!loop_) return 0.0f;
        // Render turns away an empty clip first, so the divisor is not zero here; in a loop, the
        // frame after the last is frame 0.
        frame %= frames_;
    }
    return float(samples_[frame * channels_ + std::min(channel, channels_ - 1)]);
}

void Resampler::Render(int16_t* out, int outFrames, int outChannels, double step, float rate, float gain) {
    if (outFrames <= 0) return;
    const float startRate = rate_, startGain = gain_;
    rate = std::max(0.0f, rate);
    gain = std::max(0.0f, gain);
    for (int i = 0; i < outFrames; ++i) {
        // The glide ends exactly on the new values at the block's last frame.
        const float t = float(i + 1) / float(outFrames);
        const float g = startGain + (gain - startGain) * t;
        if (frames_ == 0 || Finished()) {
            std::fill(out + size_t(i) * outChannels, out + size_t(outFrames) * outChannels, int16_t(0));
            break;
        }
        const size_t whole = size_t(position_);
        const float frac = float(position_ - double(whole));
        for (int c = 0; c < outChannels; ++c) {
            const float a = Read(whole, c), b = Read(whole + 1, c);
            // At position 2.25 the output is three quarters of frame 2 plus one quarter of frame
            // 3, times the gain.
            const float value = (a + (b - a) * frac) * g;
            out[size_t(i) * outChannels + c] = int16_t(std::clamp(std::lround(value), -32768l, 32767l));
        }
        position_ += step * double(startRate + (rate - startRate) * t);
        // The remainder keeps the fraction past the end, and even a step longer than the whole
        // clip lands back inside it.
        if (loop_ && position_ >= double(frames_)) position_ = std::fmod(position_, double(frames_));
    }
    rate_ = rate;
    gain_ = gain;
}

}  // namespace sk
