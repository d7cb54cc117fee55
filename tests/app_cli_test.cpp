// The binary as a player or a script runs it: options, exit codes, first-run settings, scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestGame.h"

namespace {

struct ProcessRun {
    int exitCode;
    std::string out;  // stdout and stderr together
};

ProcessRun Skylark(const std::string& args, const std::string& env = "") {
    const std::string command = env + " " + SKYLARK_BINARY + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ProcessRun run{-1, ""};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string Script(const std::string& name) { return std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/" + name; }

TEST(Cli, BadOptionsAreOneLineErrorsWithExitCodeTwo) {
    test::TempDir dir;
    for (const std::string args : {"--bogus", "--frames abc", "--frames -3", "--level 99", "--scene Nowhere --headless",
                                   "--screenshot x.png --headless"}) {
        const ProcessRun run = Skylark(args + " --data-dir " + dir.Path());
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.out;
        EXPECT_EQ(Lines(run.out), 1) << args << ": " << run.out;
    }
}

TEST(Cli, NoDisplayWithoutHeadlessSaysSoAndExitsTwo) {
    const ProcessRun run = Skylark("--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.out), 1) << run.out;
    EXPECT_NE(run.out.find("display"), std::string::npos);
}

TEST(Cli, FirstRunWritesTheFirstRunValues) {
    test::TempDir dir;
    EXPECT_EQ(Skylark("--headless --frames 10 --data-dir " + dir.Path()).exitCode, 0);
    const ProcessRun printed = Skylark("--headless --print-settings --data-dir " + dir.Path());
    ASSERT_EQ(printed.exitCode, 0) << printed.out;
    const auto settings = nlohmann::json::parse(printed.out);
    EXPECT_EQ(settings["TotalScore"], 1000);
    EXPECT_EQ(settings["UnlockedFlights"], "1_0_0_0_0_0_0_0_0_0_");
    EXPECT_EQ(settings["UnlockedLevels"], 1);
    EXPECT_EQ(settings["TutorialShown"], "false");
}

TEST(Cli, HelpAndVersion) {
    const ProcessRun help = Skylark("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--scene", "--data-dir", "--print-settings",
                               "--host-log", "--script", "--screenshot", "--trace"})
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
    EXPECT_NE(run.out.find("fail.txt:3: expected setting 'TotalScore' = '5', found '1000'"), std::string::npos) << run.out;
    std::ofstream(script) << "wiggle 3\n";
    EXPECT_EQ(Skylark("--headless --script " + script + " --data-dir " + dir.Path()).exitCode, 2);
}

TEST(Cli, TestGroundTakeOffShowsInTheTrace) {
    test::TempDir dir;
    const std::string trace = dir.Path() + "/trace.jsonl";
    const ProcessRun run = Skylark("--headless --scene TestGround --script " + Script("test_ground_takeoff.txt") +
                            " --trace " + trace + " --data-dir " + dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(trace);
    std::string line;
    std::string firstState, lastState;
    float maxHeight = 0.0f;
    while (std::getline(in, line)) {
        const auto sample = nlohmann::json::parse(line);
        if (firstState.empty()) firstState = sample["state"];
        lastState = sample["state"];
        maxHeight = std::max(maxHeight, sample["height"].get<float>());
        for (const char* key : {"time", "throttle", "thrust", "speed", "position", "euler"})
            ASSERT_TRUE(sample.contains(key)) << key;
    }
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

TEST_P(DragThrottle, TakesThePlaneIntoTheAir) {
    test::TempDir dir;
    const ProcessRun run = Skylark(GetParam().flags + " --scene FinalScene --script " + Script("drag_throttle_takeoff.txt") +
                                " --data-dir " + dir.Path(),
                            GetParam().env);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("sliderVal = 1"), std::string::npos) << run.out;
}

void PrintTo(const TakeOffCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DragThrottle,
    ::testing::Values(TakeOffCase{"Headless", "", "--headless"},
                      TakeOffCase{"Window", "env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
