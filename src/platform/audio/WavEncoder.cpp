/*
 * Turns a clip's 16-bit samples into the bytes of a WAV file held in memory. PlanWav works out the
 * sizes and checks them against the header's fields; EncodeWav then allocates the whole image once
 * and fills it in file order through ByteWriter. A clip that does not fit gives an error in the
 * log and an empty vector.
 */
#include "platform/audio/WavEncoder.h"

#include <limits>
#include <string>

#include "platform/audio/PcmClip.h"
#include "platform/core/Log.h"

namespace sk {
namespace {

// The RIFF tag, its size and the WAVE tag (12), the format block with its tag and size (8 + 16)
// and the data tag and size (8) make 44.
constexpr uint64_t kHeaderBytes = 44;
constexpr uint64_t kBytesPerSample = 2;
constexpr uint64_t kMaxU32 = std::numeric_limits<uint32_t>::max();

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
public:
    // Writes are not bounds-checked, so `out` must already have room for all of them.
    explicit ByteWriter(std::vector<uint8_t>& out) : out(out) {}
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) out[at++] = uint8_t(tag[i]);
    }
    void U16(uint32_t v) {
        out[at++] = uint8_t(v & 0xFF);
        out[at++] = uint8_t((v >> 8) & 0xFF);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }

private:
    std::vector<uint8_t>& out;
    size_t at = 0;
};

}  // namespace

Result<WavLayout> PlanWav(uint64_t sampleCount, int channels, int sampleRate) {
    const uint64_t chans = channels > 0 ? uint64_t(channels) : 1;
    const uint64_t rate = sampleRate > 0 ? uint64_t(sampleRate) : 44100;
    const uint64_t blockAlign = chans * kBytesPerSample;
    // The header field has 16 bits: 32767 channels give 65534 and pass, 32768 give 65536 and are
    // refused.
    if (blockAlign > std::numeric_limits<uint16_t>::max())
        return Fail("a WAV file cannot hold " + std::to_string(chans) + " channels");
    const uint64_t byteRate = rate * blockAlign;  // both under 2^32, so no wrap in 64 bits
    if (byteRate > kMaxU32)
        return Fail("a WAV file cannot hold " + std::to_string(rate) + " samples a second on " +
                    std::to_string(chans) + " channels");
    // riffBytes also counts 36 header bytes, so the limit is (4294967295 - 36) / 2 = 2147483629
    // samples.
    if (sampleCount > (kMaxU32 - (kHeaderBytes - 8)) / kBytesPerSample)
        return Fail("a WAV file cannot hold " + std::to_string(sampleCount) + " samples (over 4 GiB)");
    WavLayout layout;
    layout.channels = uint32_t(chans);
    layout.sampleRate = uint32_t(rate);
    layout.dataBytes = uint32_t(sampleCount * kBytesPerSample);
    layout.riffBytes = uint32_t(kHeaderBytes - 8 + layout.dataBytes);
    layout.byteRate = uint32_t(byteRate);
    layout.blockAlign = uint16_t(blockAlign);
    layout.fileBytes = kHeaderBytes + layout.dataBytes;
    return layout;
}

std::vector<uint8_t> EncodeWav(const PcmClip& clip) {
    const Result<WavLayout> layout = PlanWav(clip.samples.size(), clip.channels, clip.sampleRate);
    if (!layout) {
        // An empty image loads as nothing: the mixer reports the clip and plays on without it.
        log::Error("sound clip '{}': {}", clip.name, layout.Error());
        return {};
    }
    std::vector<uint8_t> out(layout->fileBytes);
    ByteWriter w(out);
    w.Tag("RIFF");
    w.U32(layout->riffBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);  // size of the plain PCM format block
    w.U16(1);   // PCM
    w.U16(layout->channels);
    w.U32(layout->sampleRate);
    w.U32(layout->byteRate);
    w.U16(layout->blockAlign);
    w.U16(16);
    w.Tag("data");
    w.U32(layout->dataBytes);
    // The cast keeps the bit pattern: -2 becomes 0xFFFE and is written as FE FF.
    for (int16_t s : clip.samples) w.U16(uint16_t(s));
    return out;
}

}  // namespace sk
