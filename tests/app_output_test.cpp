// What the binary writes besides the game: the flight trace and the screenshot. A write that fails, at
// open, on a write or at close, is one line on stderr and exit code 1, never a silent empty file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using test::ProcessRun;

const std::string kOffscreen = "env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

struct FailedOutput {
    const char* name;
    std::string env;
    std::string args;     // "{dir}" is the test's own folder
    std::string message;  // the whole line, after "skylark: "
};

// Case names, not bytes, in test listings.
void PrintTo(const FailedOutput& c, std::ostream* os) {
    *os << c.name;
}

std::string WithDir(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

class FailedOutputs : public ::testing::TestWithParam<FailedOutput> {};

TEST_P(FailedOutputs, AreOneLineOnStderrAndExitCodeOne) {
    test::TempDir dir;
    const ProcessRun run =
        test::Skylark(WithDir(GetParam().args, dir.Path()) + " --data-dir " + dir.Path(), GetParam().env);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(test::MessageLines(run.err),
              std::vector<std::string>{"skylark: " + WithDir(GetParam().message, dir.Path())})
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedOutputs,
    ::testing::Values(
        // A trace line is far smaller than the write buffer: on a full disk only the close can tell.
        FailedOutput{"TraceOntoAFullDisk", "", "--headless --scene TestGround --frames 30 --trace /dev/full",
                     "--trace: cannot write /dev/full: No space left on device"},
        FailedOutput{"TraceIntoAMissingFolder", "", "--headless --frames 3 --trace {dir}/missing/trace.jsonl",
                     "--trace: cannot write {dir}/missing/trace.jsonl: No such file or directory"},
        FailedOutput{"ScreenshotOntoAFullDisk", kOffscreen, "--frames 3 --screenshot /dev/full",
                     "cannot write /dev/full: No space left on device"},
        FailedOutput{"ScreenshotIntoAMissingFolder", kOffscreen,
                     "--frames 3 --screenshot {dir}/missing/shot.png",
                     "cannot write {dir}/missing/shot.png: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Outputs, AScreenshotIsAPngOfTheLastFrameAndTheRunSucceeds) {
    test::TempDir dir;
    const std::string shot = dir.Path() + "/shot.png";
    const ProcessRun run =
        test::Skylark("--frames 3 --screenshot " + shot + " --data-dir " + dir.Path(), kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(shot, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

TEST(Outputs, TheWindowFlagSetsTheScreenshotsSizeAtEitherQuality) {
    for (const char* quality : {"low", "high"}) {
        test::TempDir dir;
        const std::string shot = dir.Path() + "/shot.png";
        const ProcessRun run =
            test::Skylark("--window 320x200 --vsync off --quality " + std::string(quality) +
                              " --frames 3 --screenshot " + shot + " --data-dir " + dir.Path(),
                          kOffscreen);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Width and height are the big-endian words at bytes 16 and 20 of the header.
        std::ifstream in(shot, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof(header));
        auto word = [&](int at) {
            return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
        };
        EXPECT_EQ(word(16), 320) << quality;
        EXPECT_EQ(word(20), 200) << quality;
    }
}

}  // namespace
