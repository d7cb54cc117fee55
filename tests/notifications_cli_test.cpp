// The reminder schedule as a player meets it: the first start schedules one, --notifications lists it,
// a restart keeps it as it was, and the push service's application id never reaches the log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>

#include "platform/push/DateText.h"
#include "support/ChildProcess.h"
#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using test::Skylark;

TEST(ReminderList, AFirstStartSchedulesOneThatARestartKeeps) {
    test::TempDir dir;
    // The two clock readings enclose the run, and with it the unknown moment at which the reminder
    // was scheduled.
    const auto before = std::chrono::system_clock::now();
    const test::ProcessRun first = Skylark("--headless --frames 10 --data-dir " + dir.Path());
    const auto after = std::chrono::system_clock::now();
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const test::ProcessRun listed = Skylark("--notifications --data-dir " + dir.Path());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto lines = test::LinesOf(listed.out);
    ASSERT_EQ(lines.size(), 2u) << listed.out;
    const std::string moment = lines[1].substr(0, lines[1].find('\t'));
    EXPECT_EQ(lines[0], "reference: " + moment) << "the schedule's reference is its last reminder";
    EXPECT_EQ(lines[1], moment + "\t200\t你的飞机已加满油，回来领取金币吧！");
    const auto at = sk::push::ParseGeneral(moment);
    ASSERT_TRUE(at) << moment;
    // The listed moment has whole seconds only. A reminder scheduled at 10:00:00.7 may read
    // 10:00:00 two days later, so the lower bound is rounded down as well; the upper bound needs
    // no rounding.
    EXPECT_GE(*at, std::chrono::floor<std::chrono::seconds>(before) + std::chrono::hours(48));
    EXPECT_LE(*at, after + std::chrono::hours(48));

    const test::ProcessRun again = Skylark("--headless --frames 10 --data-dir " + dir.Path());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Comparing the whole output shows that the restart neither added a reminder nor moved the
    // first one, although it ran later.
    EXPECT_EQ(Skylark("--notifications --data-dir " + dir.Path()).out, listed.out);

    const auto stored = nlohmann::json::parse(test::StoredSettings(dir.Path()));
    const std::string appId = stored.value("PushAppID", "");
    const std::string sender = stored.value("GoogleProjectID", "");
    // An empty text is found at position 0 of any log, so a missing id would look like a leaked
    // one below. These checks report the real cause first.
    ASSERT_FALSE(appId.empty());
    ASSERT_FALSE(sender.empty());
    for (const std::string& err : {first.err, again.err}) {
        EXPECT_EQ(err.find(appId), std::string::npos) << err;
        EXPECT_EQ(err.find(sender), std::string::npos) << err;
    }
}

TEST(ReminderList, AFolderNeverPlayedInHasNoneAndABrokenStoreIsOneLine) {
    test::TempDir dir;
    // A data folder that does not exist counts as an empty schedule, not as an error.
    const test::ProcessRun empty = Skylark("--notifications --data-dir " + dir.Path() + "/nothing-here");
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "reference: none\n");

    // Here the store exists but cannot be read: the listing has to exit with 1, print nothing to
    // standard output and give one message naming the option.
    std::ofstream(dir.Path() + "/settings.db") << "not a settings store, only some text that is long enough";
    const test::ProcessRun broken = Skylark("--notifications --data-dir " + dir.Path());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(test::MessageLines(broken.err).size(), 1u) << broken.err;
    EXPECT_NE(broken.err.find("--notifications"), std::string::npos) << broken.err;
}

}  // namespace
