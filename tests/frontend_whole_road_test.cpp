/*
 * Runs the game binary twice, headless, on one temporary data directory. The first run follows a
 * committed script with the autopilot on, and the settings it stores supply the coin count written
 * into a second script. The second run must show that count on its menu, and the settings stored
 * after it must still hold the same coins, levels and planes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

const std::string kScripts = std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/";

// The whole road of a first launch (gate, consent, loading, menu, the plane page's not-enough notice, level 1
// won by the autopilot, back to the menu at the plane page), then a second launch on the same data.
TEST(WholeRoad, AFirstLaunchWinsLevelOneAndASecondLaunchKeepsWhatWasWon) {
    test::TempDir data;
    const test::ProcessRun first = test::Skylark("--headless --data-dir " + data.Path() +
                                                 " --autopilot --script " + kScripts + "whole_road.txt");
    // At most the last 3000 characters of the error output are shown; the size check keeps the
    // unsigned subtraction from wrapping on shorter output.
    ASSERT_EQ(first.exitCode, 0) << first.out
                                 << first.err.substr(first.err.size() > 3000 ? first.err.size() - 3000 : 0);
    const nlohmann::json stored = nlohmann::json::parse(test::StoredSettings(data.Path()));
    const int coins = stored.at("TotalScore").get<int>();
    // A lower bound of 1750, so coins won beyond that pass too.
    EXPECT_GE(coins, 1000 + 500 + 250) << "the starting coins and level 1's reward and its half";
    EXPECT_EQ(stored.at("UnlockedLevels"), 2);
    const auto planes = stored.at("UnlockedFlights");

    const std::string later = data.Path() + "/later.txt";
    std::FILE* f = std::fopen(later.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(
        f,
        "wait 3 frames\nexpect scene Entry\nexpect active ppView false\nwait 1.6\nexpect scene Loading\n"
        "wait 3\nexpect scene MainMenu\nexpect text MenuCoins %d\n",
        coins);
    // Closing flushes the buffered text, which must be in the file before the second process reads
    // it.
    std::fclose(f);
    const test::ProcessRun second =
        test::Skylark("--headless --data-dir " + data.Path() + " --script " + later);
    EXPECT_EQ(second.exitCode, 0) << second.err.substr(second.err.size() > 3000 ? second.err.size() - 3000
                                                                                : 0);
    const nlohmann::json again = nlohmann::json::parse(test::StoredSettings(data.Path()));
    EXPECT_EQ(again.at("TotalScore"), coins);
    EXPECT_EQ(again.at("UnlockedLevels"), 2);
    EXPECT_EQ(again.at("UnlockedFlights"), planes);
}

}  // namespace
