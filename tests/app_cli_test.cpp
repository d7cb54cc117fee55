// The binary as a player or a script runs it: options, exit codes, first-run settings, scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using test::ProcessRun;
using test::Skylark;

// Starts the built binary through Skylark and judges each run by its exit code, its stdout and
// stderr, and the settings or trace it leaves behind. A refused option or a malformed script ends
// in 2, a failed expectation in 1, a good run in 0. Tests that pass a data directory make their
// own TempDir, so tests do not share a store; where two runs share one, the second works on what
// the first stored.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// SKYLARK_SOURCE_DIR has to be a string literal, since the ScriptIsAFolder row joins it to its
// neighbours by literal concatenation.
std::string Script(const std::string& name) {
    return std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/" + name;
}

// The name becomes the last part of the gtest test name, so it must be unique among the rows and
// hold no spaces or dashes.
struct BadFlag {
    const char* name;
    std::string args;     // after --headless and --data-dir
    std::string message;  // part of the one line on stderr
};

// Case names, not bytes, in test listings.
void PrintTo(const BadFlag& c, std::ostream* os) {
    *os << c.name;
}

class BadFlags : public ::testing::TestWithParam<BadFlag> {};

// Two runs on one store: a good one that fills it, then the refused one, which must leave it as it
// was.
TEST_P(BadFlags, ExitTwoWithOneLineOnStderrNothingOnStdoutAndTheStoreUnchanged) {
    test::TempDir dir;
    ASSERT_EQ(Skylark("--headless --frames 2 --data-dir " + dir.Path()).exitCode, 0);
    const std::string before = test::StoredSettings(dir.Path());
    // Without this guard an empty text before and after would compare equal and prove nothing.
    ASSERT_NE(before.find("TotalScore"), std::string::npos) << before;

    const ProcessRun run = Skylark("--headless --data-dir " + dir.Path() + " " + GetParam().args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    // Lines counts newline characters, so the message must also end in one: unterminated text
    // would count as 0.
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    // rfind with position 0 can only match at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(run.err.rfind("skylark: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // HugeUnknownFlag passes 402 characters, so echoing the token whole would break this limit by
    // itself.
    EXPECT_LT(run.err.size(), 240u) << "an echoed token is clipped";
    EXPECT_EQ(test::StoredSettings(dir.Path()), before);
}

// The fixture's --headless is on the line for these rows too. ScreenshotWithoutFrames therefore
// lacks both a window and a frame count, and expects the frame count to be the complaint;
// ScreenshotHeadless gives --frames 3 so that the window is what remains. /dev/zero never reaches
// an end of file, so that row finishes only if reading stops at the size limit.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadFlags,
    ::testing::Values(
        BadFlag{"Unknown", "--bogus", "--bogus"}, BadFlag{"FramesWord", "--frames abc", "'abc' is not"},
        BadFlag{"FramesNegative", "--frames -3", "'-3' is not a positive whole number"},
        BadFlag{"FramesZero", "--frames 0", "'0' is not a positive whole number"},
        BadFlag{"FramesHex", "--frames 0x10", "'0x10' is not a positive whole number"},
        BadFlag{"FramesExponent", "--frames 1e3", "'1e3' is not a positive whole number"},
        BadFlag{"FramesPastInt", "--frames 99999999999", "'99999999999' is not a positive whole number"},
        BadFlag{"SecondsInfinite", "--seconds inf", "'inf' is not a positive number of seconds"},
        BadFlag{"SecondsNan", "--seconds nan", "'nan' is not a positive number of seconds"},
        BadFlag{"SecondsNegative", "--seconds -2", "'-2' is not a positive number of seconds"},
        BadFlag{"SecondsHex", "--seconds 0x10", "'0x10' is not a positive number of seconds"},
        BadFlag{"LevelPastLast", "--level 99", "'99' is not a level from 1 to 15"},
        BadFlag{"LevelHex", "--level 0x5", "'0x5' is not a level from 1 to 15"},
        BadFlag{"PlaneZero", "--plane 0", "'0' is not a plane from 1 to 10"},
        BadFlag{"UnknownScene", "--scene Nowhere", "no scene named 'Nowhere'"},
        BadFlag{"ScreenshotHeadless", "--frames 3 --screenshot x.png", "--screenshot needs a window"},
        BadFlag{"ScreenshotWithoutFrames", "--screenshot x.png", "--screenshot needs --frames N"},
        BadFlag{"ScriptIsAFolder", "--script " SKYLARK_SOURCE_DIR "/tests/scripts", "a folder, not a script"},
        BadFlag{"ScriptMissing", "--script no-such-script.txt", "no-such-script.txt: cannot read the script"},
        BadFlag{"ScriptNeverEnds", "--script /dev/zero", "/dev/zero: longer than 1 MB, not a script"},
        BadFlag{"QualityWord", "--quality ultra", "'ultra' is not low or high"},
        BadFlag{"QualityCase", "--quality HIGH", "'HIGH' is not low or high"},
        BadFlag{"VsyncNumber", "--vsync 1", "'1' is not on or off"},
        BadFlag{"LanguageUnknown", "--lang fr", "'fr' is not zh or en"},
        BadFlag{"LanguageLongForm", "--lang english", "'english' is not zh or en"},
        BadFlag{"WindowNoX", "--window 1280", "'1280' is not a window size WxH"},
        BadFlag{"WindowTiny", "--window 10x10", "'10x10' is not a window size WxH"},
        BadFlag{"WindowHuge", "--window 100000x720", "'100000x720' is not a window size"},
        BadFlag{"WindowSigned", "--window +1280x720", "'+1280x720' is not a window size"},
        BadFlag{"WindowStar", "--window 1280*720", "'1280*720' is not a window size"},
        BadFlag{"AdFeedNotWeb", "--ad-feed ftp://x/", "'ftp://x/' is not an http:// or https:// address"},
        BadFlag{"AdFeedNoHost", "--ad-feed http://", "'http://' is not an http:// or https:// address"},
        BadFlag{"HugeUnknownFlag", "--" + std::string(400, 'x'), "xxx..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, NoDisplayWithoutHeadlessSaysSoAndExitsTwo) {
    // Unsetting the three variables keeps the result from depending on the desktop, or on an SDL
    // driver chosen in the environment, where the tests run.
    const ProcessRun run = Skylark("--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos);
}

TEST(Cli, FirstRunWritesTheFirstRunValues) {
    test::TempDir dir;
    EXPECT_EQ(Skylark("--headless --frames 10 --data-dir " + dir.Path()).exitCode, 0);
    // A second process reads the values back, so they must have reached the store and not just the
    // first run's memory.
    const ProcessRun printed = Skylark("--headless --print-settings --data-dir " + dir.Path());
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    // The whole of stdout is parsed, so one stray log line there would make parse throw and fail
    // the test.
    const auto settings = nlohmann::json::parse(printed.out);
    EXPECT_EQ(settings["TotalScore"], 1000);
    // Ten flags, each followed by an underscore, the last one included; only the first is 1.
    EXPECT_EQ(settings["UnlockedFlights"], "1_0_0_0_0_0_0_0_0_0_");
    EXPECT_EQ(settings["UnlockedLevels"], 1);
    // The flag is stored as the text "false": comparing with a JSON boolean would not match.
    EXPECT_EQ(settings["TutorialShown"], "false");
}

TEST(Cli, LogLinesGoToStderrAndStdoutKeepsOnlyWhatWasAskedFor) {
    test::TempDir dir;
    const std::string script = dir.Path() + "/print.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary opens it.
    std::ofstream(script) << "wait 2 frames\nprint frame\n";
    const ProcessRun run =
        Skylark("--headless --scene TestGround --script " + script + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An exact match: after waiting 2 frames the print step gives 2, and nothing else may share
    // stdout.
    EXPECT_EQ(run.out, "frame = 2\n");
    EXPECT_NE(run.err.find("[info] scene 'TestGround'"), std::string::npos) << run.err;
}

TEST(Cli, HelpAndVersion) {
    const ProcessRun help = Skylark("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--scene", "--data-dir", "--print-settings", "--host-log",
          "--script", "--screenshot", "--trace", "--quality", "--vsync", "--window", "--lang"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProcessRun version = Skylark("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("skylark"), std::string::npos);
}

TEST(Cli, AFailedExpectationNamesTheLineAndExitsOne) {
    test::TempDir dir;
    const std::string script = dir.Path() + "/fail.txt";
    std::ofstream(script) << "wait 2 frames\n# a comment\nexpect setting TotalScore 5\n";
    const ProcessRun run = Skylark("--headless --script " + script + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("fail.txt:3: expected setting 'TotalScore' = '5', found '1000'"),
              std::string::npos)
        << run.err;
    // Opening the file again truncates it, which leaves the unknown step as its only line. That is
    // a malformed script, hence 2 where the failed expectation gave 1.
    std::ofstream(script) << "wiggle 3\n";
    EXPECT_EQ(Skylark("--headless --script " + script + " --data-dir " + dir.Path()).exitCode, 2);
}

TEST(Cli, TestGroundTakeOffShowsInTheTrace) {
    test::TempDir dir;
    const std::string trace = dir.Path() + "/trace.jsonl";
    const ProcessRun run =
        Skylark("--headless --scene TestGround --script " + Script("test_ground_takeoff.txt") + " --trace " +
                trace + " --data-dir " + dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The trace holds one JSON object per line, so each line is parsed by itself.
    std::ifstream in(trace);
    std::string line;
    std::string firstState, lastState;
    float maxHeight = 0.0f;
    while (std::getline(in, line)) {
        const auto sample = nlohmann::json::parse(line);
        // An empty firstState means that no sample has been read yet; later samples move only
        // lastState and maxHeight.
        if (firstState.empty()) firstState = sample["state"];
        lastState = sample["state"];
        maxHeight = std::max(maxHeight, sample["height"].get<float>());
        // ASSERT leaves the test at the first sample that lacks a key, before the checks on the
        // whole flight.
        for (const char* key : {"time", "throttle", "thrust", "speed", "position", "euler"})
            ASSERT_TRUE(sample.contains(key)) << key;
    }
    // With an empty trace both states stay empty, so these two checks also fail when nothing was
    // written.
    EXPECT_EQ(firstState, "onGround");
    EXPECT_EQ(lastState, "flying");
    EXPECT_GT(maxHeight, 30.0f);
}

struct TakeOffCase {
    const char* name;
    std::string env;
    std::string flags;
};

class DragThrottle : public ::testing::TestWithParam<TakeOffCase> {};

// The exit code carries the script's own verdict, since a failed step would make it 1; the printed
// slider value is checked on top of that.
TEST_P(DragThrottle, TakesThePlaneIntoTheAir) {
    test::TempDir dir;
    const ProcessRun run = Skylark(GetParam().flags + " --scene FinalScene --script " +
                                       Script("drag_throttle_takeoff.txt") + " --data-dir " + dir.Path(),
                                   GetParam().env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("sliderVal = 1"), std::string::npos) << run.out;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TakeOffCase.
void PrintTo(const TakeOffCase& c, std::ostream* os) {
    *os << c.name;
}

// The Window row passes no --headless. SDL's offscreen video and dummy audio drivers let it take
// the windowed path on a machine with no screen or sound device.
INSTANTIATE_TEST_SUITE_P(
    Modes, DragThrottle,
    ::testing::Values(TakeOffCase{"Headless", "", "--headless"},
                      TakeOffCase{"Window", "env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
