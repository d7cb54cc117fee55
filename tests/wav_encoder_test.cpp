// WAV headers count in 32 bits: a clip too long for them must be refused, never written with sizes that
// wrapped round (2^31 samples once came out as a file claiming no data at all).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/audio/WavEncoder.h"

namespace {

TEST(PlanWav, SizesFitTheirFieldsOrTheClipIsRefused) {
    constexpr uint64_t kLargest = (0xFFFFFFFFull - 36) / 2;  // the RIFF size is then 2^32 - 2
    struct Expect {
        uint32_t riffBytes, dataBytes, byteRate;
        uint16_t blockAlign;
    };
    struct Case {
        const char* name;
        uint64_t samples;
        int channels, rate;
        std::optional<Expect> sizes;
    } const cases[] = {
        {"stereo, 22.05 kHz", 6, 2, 22050, Expect{48, 12, 88200, 4}},
        {"no samples", 0, 1, 44100, Expect{36, 0, 88200, 2}},
        {"unset channels and rate", 3, 0, 0, Expect{42, 6, 88200, 2}},
        {"the longest clip a WAV holds", kLargest, 1, 44100, Expect{0xFFFFFFFEu, 0xFFFFFFDAu, 88200, 2}},
        {"one sample more", kLargest + 1, 1, 44100, std::nullopt},
        {"2^31 samples", 1ull << 31, 1, 44100, std::nullopt},
        {"2^32 samples", 1ull << 32, 1, 44100, std::nullopt},
        {"2^63 samples", 1ull << 63, 1, 44100, std::nullopt},
        {"a byte rate past 32 bits", 10, 2, 1 << 30, std::nullopt},
        {"a frame past 16 bits", 10, 40000, 8000, std::nullopt},
    };
    for (const Case& c : cases) {
        const sk::Result<sk::WavLayout> layout = sk::PlanWav(c.samples, c.channels, c.rate);
        ASSERT_EQ(layout.Ok(), c.sizes.has_value()) << c.name;
        if (!c.sizes) {
            EXPECT_NE(layout.Error().find("cannot hold"), std::string::npos)
                << c.name << ": " << layout.Error();
            continue;
        }
        EXPECT_EQ(layout->riffBytes, c.sizes->riffBytes) << c.name;
        EXPECT_EQ(layout->dataBytes, c.sizes->dataBytes) << c.name;
        EXPECT_EQ(layout->byteRate, c.sizes->byteRate) << c.name;
        EXPECT_EQ(layout->blockAlign, c.sizes->blockAlign) << c.name;
        EXPECT_EQ(layout->fileBytes, 44 + uint64_t(c.sizes->dataBytes)) << c.name;
    }
}

}  // namespace
