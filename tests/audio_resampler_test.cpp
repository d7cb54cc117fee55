// The resampler behind pitched voices: the right frequency at any rate, no step in the waveform where a
// loop joins or where the rate or gain changes between blocks, and silence once a one-shot has run out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/Resampler.h"

namespace {

using Samples = std::vector<int16_t>;

constexpr int kRate = 44100;
constexpr int kPeriod = 100;  // 441 Hz
constexpr double kAmplitude = 20000.0;
// The largest change between neighbouring samples of the sine read at rate 1.
const double kSlope = kAmplitude * 6.283185307179586 / kPeriod;

// Whole cycles, so the clip loops without a seam of its own; it starts at its peak, where a seam read
// wrongly would step the furthest.
Samples Sine(int cycles) {
    Samples s(size_t(cycles) * kPeriod);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(std::lround(kAmplitude * std::cos(6.283185307179586 * double(i) / kPeriod)));
    return s;
}

// Stereo output; the left channel.
Samples RenderLeft(sk::Resampler& r, int frames, float rate, float gain = 1.0f) {
    Samples stereo(size_t(frames) * 2);
    r.Render(stereo.data(), frames, 2, 1.0, rate, gain);
    Samples left(frames);
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "a mono clip plays the same on both sides";
        left[i] = stereo[2 * i];
    }
    return left;
}

int SignChanges(const Samples& s) {
    int changes = 0;
    for (size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
    return changes;
}

double LargestStep(const Samples& s) {
    double step = 0.0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(double(s[i]) - double(s[i - 1])));
    return step;
}

class ResamplerRate : public testing::TestWithParam<float> {};

TEST_P(ResamplerRate, PlaysTheSineAtItsRateTimesTheClipsFrequency) {
    const float rate = GetParam();
    const Samples clip = Sine(7);  // shorter than the render: the loop seam is crossed many times
    sk::Resampler r;
    r.Start(clip.data(), clip.size(), 1, true, rate, 1.0f);
    const Samples out = RenderLeft(r, kRate, rate);  // one second
    const double expected = 2.0 * 441.0 * rate;      // two crossings per cycle
    EXPECT_NEAR(SignChanges(out), expected, 2.0) << "rate " << rate;
    EXPECT_LE(LargestStep(out), kSlope * rate * 1.02 + 2.0) << "no click at the seam, rate " << rate;
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplerRate, testing::Values(0.5f, 1.0f, 1.5f, 2.37f));

TEST(Resampler, AtRateOneReproducesTheClipExactly) {
    const Samples clip = Sine(3);
    sk::Resampler r;
    r.Start(clip.data(), clip.size(), 1, true, 1.0f, 1.0f);
    const Samples out = RenderLeft(r, int(clip.size()) * 2, 1.0f);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], clip[i % clip.size()]) << i;
}

TEST(Resampler, GlidesThroughSuddenRateAndGainChangesWithoutAStep) {
    const Samples clip = Sine(5);
    sk::Resampler r;
    r.Start(clip.data(), clip.size(), 1, true, 1.0f, 0.0f);
    // Blocks the size of a mixer buffer, each asking for levels far from the last.
    struct Block {
        float rate, gain;
    };
    Samples all;
    for (const Block b : {Block{1.0f, 1.0f}, {2.0f, 1.0f}, {0.5f, 0.2f}, {2.0f, 1.0f}, {1.0f, 0.0f}}) {
        const Samples out = RenderLeft(r, 1024, b.rate, b.gain);
        all.insert(all.end(), out.begin(), out.end());
    }
    // A jump in gain from 0 to 1 at once would step by the full amplitude; read faster, the sine's
    // steepest slope doubles at most.
    EXPECT_LE(LargestStep(all), kSlope * 2.0 * 1.02 + 2.0);
    EXPECT_EQ(all.back(), 0) << "the glide ends on the new gain";
}

TEST(Resampler, AOneShotRunsOutIntoSilence) {
    const Samples clip = Sine(4);
    sk::Resampler r;
    r.Start(clip.data(), clip.size(), 1, false, 2.0f, 1.0f);
    const Samples out = RenderLeft(r, int(clip.size()), 2.0f);
    const size_t played = clip.size() / 2;
    EXPECT_GT(LargestStep(Samples(out.begin(), out.begin() + played)), kSlope) << "heard at first";
    for (size_t i = played + 1; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_TRUE(r.Finished());
}

}  // namespace
