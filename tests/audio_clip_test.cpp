// Clips in memory: the WAV image the mixer loads is a valid PCM file, and a clip runs its generator once,
// on first use, coming out empty (not crashing) when the generator fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PcmClip.h"
#include "support/WavFields.h"

namespace {

using sk::PcmClip;
using test::Tag;
using test::U16;
using test::U32;

TEST(EncodeWav, WritesAPcmHeaderAndLittleEndianSamples) {
    PcmClip clip;
    clip.sampleRate = 22050;
    clip.channels = 2;
    // The extremes and a value with two different bytes expose sign and byte-order mistakes: -2
    // becomes FE FF, and 0x1234 becomes 34 12. Six samples in two channels make three frames, or
    // 12 bytes.
    clip.samples = {1, -2, 32767, -32768, 0, 0x1234};
    const std::vector<uint8_t> wav = sk::EncodeWav(clip);

    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1);  // PCM
    EXPECT_EQ(U16(wav, 22), 2);
    EXPECT_EQ(U32(wav, 24), 22050u);
    EXPECT_EQ(U32(wav, 28), 22050u * 2 * 2);  // bytes per second
    EXPECT_EQ(U16(wav, 32), 4);               // bytes per frame
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(U32(wav, 40), 12u);
    const std::vector<uint8_t> payload(wav.begin() + 44, wav.end());
    EXPECT_EQ(payload,
              (std::vector<uint8_t>{0x01, 0x00, 0xFE, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x34, 0x12}));
}

TEST(AudioClip, RunsItsGeneratorOnceOnFirstUse) {
    int runs = 0;
    // The counter is captured by reference so that the test sees runs made inside the clip.
    const sk::AudioClip clip("tick", [&runs] {
        ++runs;
        PcmClip pcm;
        pcm.name = "tick";
        pcm.sampleRate = 1000;
        pcm.samples.assign(250, 7);
        return pcm;
    });
    // Must come before Length(), which needs the samples and so triggers the generator: 250
    // samples at 1000 per second last 0.25 s.
    EXPECT_EQ(runs, 0) << "nothing is generated before the clip is needed";
    EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
    EXPECT_EQ(clip.Pcm().samples.size(), 250u);
    EXPECT_EQ(runs, 1);
}

TEST(AudioClip, AFailingGeneratorGivesAnEmptyClipOfItsName) {
    int runs = 0;
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void.
    const sk::AudioClip failing("broken", [&runs]() -> PcmClip {
        ++runs;
        throw std::invalid_argument("no such sound");
    });
    EXPECT_TRUE(failing.Pcm().samples.empty());
    // The generator returned nothing, so this name can only come from the constructor's argument.
    EXPECT_EQ(failing.Pcm().name, "broken");
    EXPECT_EQ(failing.Length(), 0.0f);
    EXPECT_EQ(runs, 1) << "a failure is not retried on every play";
    // A null generator is accepted and gives an empty clip as well.
    const sk::AudioClip without("silent", nullptr);
    EXPECT_TRUE(without.Pcm().samples.empty());
}

}  // namespace
