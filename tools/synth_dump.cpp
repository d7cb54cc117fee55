// Writes every synthesised clip as <name>.wav into a folder, for listening and for outside tools.
//   synth_dump OUT_DIR
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/Sounds.h"
#include "platform/audio/PcmClip.h"

// Each clip goes through synthesis, WAV encoding and a binary write, then gets one printed row
// with its length, peak and RMS, measured from the samples in memory. The first failed write ends
// the run with 1, leaving earlier files in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // With an error_code the call reports failure here instead of throwing; a folder that already
    // exists is not an error.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const std::string& name : art::ClipNames()) {
        const sk::PcmClip clip = art::SynthesizeClip(name);
        const std::vector<uint8_t> wav = sk::EncodeWav(clip);
        const std::filesystem::path file = dir / (name + ".wav");
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        double sum = 0.0;
        int peak = 0;
        for (int16_t s : clip.samples) {
            // Summed as double, since two full-scale squares (2^30 each) would already overflow an
            // int.
            sum += double(s) * s;
            // Widened first because -32768 has no positive int16_t counterpart; it gives 32768,
            // printed as 1.000.
            peak = std::max(peak, std::abs(int(s)));
        }
        // An empty clip would otherwise divide 0 by 0 and print NaN.
        const double rms = clip.samples.empty() ? 0.0 : std::sqrt(sum / double(clip.samples.size()));
        std::printf("%-24s %6.2f s  peak %5.3f  rms %5.3f%s\n", name.c_str(), clip.Seconds(), peak / 32767.0,
                    rms / 32767.0, clip.loopable ? "  loop" : "");
    }
    return 0;
}
