/*
 * Runs the game headless with its autopilot and judges each run by the exit code and the lines it
 * prints. The parameterised test plays a level with ten planes in turn and reads the win time and
 * the time limit back out of the text. The other two tests check the exact event lines of level 1
 * and the report of a run that a script makes fail. A run gets its own temporary data directory,
 * so nothing saved carries over to the next.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "missions/LevelFile.h"
#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

// Every plane flies every level to a win through the player's own inputs, from a first start (so level
// 1 runs its tutorial), with at least a quarter of the level's time to spare.
class AutopilotLevel : public testing::TestWithParam<int> {};

TEST_P(AutopilotLevel, EveryPlaneWinsWithAQuarterOfTheTimeToSpare) {
    const int level = GetParam();
    for (int plane = 1; plane <= 10; ++plane) {
        test::TempDir data;
        const test::ProcessRun run =
            test::Skylark("--headless --data-dir " + data.Path() + " --scene FinalScene --level " +
                          std::to_string(level) + " --plane " + std::to_string(plane) + " --autopilot");
        const std::string where = "level " + std::to_string(level) + " plane " + std::to_string(plane);
        ASSERT_EQ(run.exitCode, 0) << where << "\n" << run.out << run.err.substr(0, 2000);
        std::smatch won;
        // The two groups catch the time flown and the level's limit, which the checks below turn
        // back into numbers.
        ASSERT_TRUE(std::regex_search(run.out, won, std::regex(R"(won in ([0-9.]+) s of ([0-9]+) s)")))
            << where << "\n"
            << run.out;
        // With a limit of 120 s the win must come by 90 s.
        EXPECT_LE(std::stod(won[1]), 0.75 * std::stod(won[2])) << where;
        EXPECT_EQ(std::stoi(won[2]), LevelFile::All()[level - 1].timeLimit) << where;
    }
}

// Range leaves out its end, so this makes levels 1 to 15.
INSTANTIATE_TEST_SUITE_P(Campaign, AutopilotLevel, testing::Range(1, 16));

TEST(Autopilot, ReportsEachMissionEventInOrderAndTheWinLast) {
    test::TempDir data;
    const test::ProcessRun run =
        test::Skylark("--headless --data-dir " + data.Path() + " --scene FinalScene --level 1 --autopilot");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> events;
    while (std::getline(lines, line)) events.push_back(line);
    const int rings = static_cast<int>(LevelFile::All()[0].rings.size());
    // One line per ring plus the win: extra output on this stream fails the test too.
    ASSERT_EQ(events.size(), static_cast<size_t>(rings + 1)) << run.out;
    for (int k = 1; k <= rings; ++k)
        EXPECT_TRUE(std::regex_match(
            events[k - 1],
            std::regex("ring " + std::to_string(k) + "/" + std::to_string(rings) + R"( at [0-9]+\.[0-9] s)")))
            << events[k - 1];
    EXPECT_TRUE(std::regex_match(events.back(), std::regex(R"(won in [0-9]+\.[0-9] s of [0-9]+ s)")))
        << events.back();
}

TEST(Autopilot, AFailedRunIsReportedWithExitCodeOne) {
    // The script fails the run as a crash would, 6 s into a level the pilot would have won.
    test::TempDir data;
    const test::ProcessRun run = test::Skylark("--headless --data-dir " + data.Path() +
                                               " --scene FinalScene --level 3 --autopilot --script " +
                                               SKYLARK_SOURCE_DIR "/tests/scripts/autopilot_failed_run.txt");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err.substr(0, 2000);
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(failed at [0-9]+\.[0-9] s of 120 s)"))) << run.out;
    // A failed run must not also claim a win.
    EXPECT_EQ(run.out.find("won"), std::string::npos) << run.out;
}

}  // namespace
