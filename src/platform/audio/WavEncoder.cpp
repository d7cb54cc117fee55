#include "platform/audio/PcmClip.h"

namespace sk {
namespace {

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
  public:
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

std::vector<uint8_t> EncodeWav(const PcmClip& clip) {
    constexpr uint32_t kHeaderBytes = 44;
    constexpr uint32_t kBytesPerSample = 2;
    const uint32_t channels = uint32_t(clip.channels > 0 ? clip.channels : 1);
    const uint32_t rate = uint32_t(clip.sampleRate > 0 ? clip.sampleRate : 44100);
    const uint32_t dataBytes = uint32_t(clip.samples.size()) * kBytesPerSample;

    std::vector<uint8_t> out(kHeaderBytes + dataBytes);
    ByteWriter w(out);
    w.Tag("RIFF");
    w.U32(kHeaderBytes - 8 + dataBytes);  // everything after this field
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);  // size of the plain PCM format block
    w.U16(1);   // PCM
    w.U16(channels);
    w.U32(rate);
    w.U32(rate * channels * kBytesPerSample);
    w.U16(channels * kBytesPerSample);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (int16_t s : clip.samples) w.U16(uint16_t(s));
    return out;
}

}  // namespace sk
