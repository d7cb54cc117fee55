// Plays a clip's samples at a rate and gain that may change while it plays: reads the clip at a fractional
// step with linear interpolation and writes interleaved 16-bit frames. Rate and gain glide from their
// last values to the new ones across each block, so a change between blocks never steps the waveform;
// a loop reads its last sample on into its first.
//
//   sk::Resampler voice;
//   voice.Start(pcm.samples.data(), frames, pcm.channels, /*loop=*/true, 1.0f, 1.0f);
//   voice.Render(out, outFrames, 2, pcm.sampleRate / 44100.0, /*rate=*/1.5f, /*gain=*/0.8f);
#pragma once
#include <cstddef>
#include <cstdint>

namespace sk {

class Resampler {
public:
    // Restarts from the first frame at exactly `rate` and `gain`. The samples are read, not kept: they must
    // outlive every Render until the next Start.
    void Start(const int16_t* samples, size_t frames, int channels, bool loop, float rate, float gain);
    // Writes `outFrames` frames of `outChannels` (a mono clip goes to every output channel; a wider one
    // keeps its first `outChannels`). `step` is the clip's rate over the output's, the frames read per
    // frame written at rate 1. A clip that does not loop writes silence once it has run out.
    void Render(int16_t* out, int outFrames, int outChannels, double step, float rate, float gain);
    bool Finished() const { return !loop_ && position_ >= double(frames_); }

private:
    float Read(size_t frame, int channel) const;

    const int16_t* samples_ = nullptr;
    size_t frames_ = 0;
    int channels_ = 1;
    bool loop_ = false;
    double position_ = 0.0;  // in clip frames
    float rate_ = 1.0f;
    float gain_ = 1.0f;
};

}  // namespace sk
