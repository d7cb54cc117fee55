// The first start's reminder as the desktop game delivers it: once its moment has passed, the next start
// shows it (written to the log where no session bus runs), takes it off the schedule and posts the next
// one; a start after that shows nothing again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/push/DateText.h"
#include "platform/push/Schedule.h"
#include "platform/storage/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "support/ChildProcess.h"
#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using namespace std::chrono_literals;

const char* kReminder = "你的飞机已加满油，回来领取金币吧！";
// No session bus: a due reminder goes to the log.
const char* kNoBus = "DBUS_SESSION_BUS_ADDRESS=";

int ShownLines(const std::string& err) {
    int shown = 0;
    for (const std::string& line : test::LinesOf(err))
        shown +=
            line.find("notification: ") != std::string::npos && line.find(kReminder) != std::string::npos;
    return shown;
}

// Moves every stored reminder, and the schedule's reference moment, an hour into the past.
void MakeEverythingDue(const std::string& dataDir) {
    auto store = sk::SettingsStore::Open(dataDir + "/settings.db");
    ASSERT_NE(store, nullptr);
    auto schedule = sk::push::ParseSchedule(store->GetString(sk::push::kScheduleKey));
    ASSERT_EQ(schedule.size(), 1u) << store->GetString(sk::push::kScheduleKey);
    const auto past = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - 1h);
    for (auto& entry : schedule) entry.sendAt = past;
    store->SetString(sk::push::kScheduleKey, sk::push::WriteSchedule(schedule));
    store->SetString(keys::NotificationTime, sk::push::FormatGeneral(past));
}

TEST(DueReminder, ShowsOnceOnTheStartAfterItsMomentAndTheNextOneIsPosted) {
    test::TempDir dir;
    const test::ProcessRun first = test::Skylark("--headless --frames 30 --data-dir " + dir.Path(), kNoBus);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(ShownLines(first.err), 0) << "two days ahead, not yet";

    MakeEverythingDue(dir.Path());
    const auto before = std::chrono::system_clock::now();
    const test::ProcessRun due = test::Skylark("--headless --frames 30 --data-dir " + dir.Path(), kNoBus);
    ASSERT_EQ(due.exitCode, 0) << due.err;
    EXPECT_EQ(ShownLines(due.err), 1) << due.err;

    const test::ProcessRun listed = test::Skylark("--notifications --data-dir " + dir.Path());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto lines = test::LinesOf(listed.out);
    ASSERT_EQ(lines.size(), 2u) << "the shown one is gone, the next one waits:\n" << listed.out;
    const auto next = sk::push::ParseGeneral(lines[1].substr(0, lines[1].find('\t')));
    ASSERT_TRUE(next) << lines[1];
    EXPECT_GE(*next, std::chrono::floor<std::chrono::seconds>(before) + 48h);

    const test::ProcessRun after = test::Skylark("--headless --frames 30 --data-dir " + dir.Path(), kNoBus);
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(ShownLines(after.err), 0) << "shown once only";
}

}  // namespace
