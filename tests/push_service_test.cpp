// The local push service: what a post must hold, that answers come from the frame loop, that the
// schedule outlives the engine through the settings store, and that a due notification is shown once,
// handed to the received handler, opened and cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/push/PushService.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TestGame.h"

namespace {

using namespace std::chrono_literals;
using sk::push::TimePoint;

// 2026-12-24 12:00:00 UTC.
const TimePoint kStart = std::chrono::system_clock::from_time_t(1798113600);

// Kept outside the presenter because the service owns the presenter and takes it along when a run
// ends. One Screen can so collect what several runs show.
struct Screen {
    std::vector<std::string> shown;
    int clears = 0;
};

class RecordingPresenter : public sk::push::Presenter {
public:
    // Holds only a reference, so the Screen has to outlive the service that owns this presenter;
    // the fixture's member does.
    explicit RecordingPresenter(Screen& screen) : screen_(screen) {}
    // The first argument is left out of the record. Title and body are joined into one string, so
    // a test can compare "Reminder: first" in one go.
    void Show(const std::string&, const std::string& title, const std::string& body) override {
        screen_.shown.push_back(title + ": " + body);
    }
    void ClearAll() override { ++screen_.clears; }

private:
    Screen& screen_;
};

// One engine (one run of the game) on a store that outlives it.
struct GameRun {
    // The store is put in place before the service is made, so the service finds the schedule and
    // user id of earlier runs. The clock captures now by reference: a test moves time forward by
    // changing its own variable, with no sleeping.
    GameRun(sk::SettingsStore& store, TimePoint& now, Screen& screen) {
        sk::PlayerPrefs::Use(&store);
        push = engine.AddModule(std::make_unique<sk::push::PushService>(
            [&now] { return now; }, std::make_unique<RecordingPresenter>(screen)));
    }
    // This body runs before the engine member is destroyed, so the preferences let go of the store
    // while the service still exists. The next run's constructor attaches it again.
    ~GameRun() { sk::PlayerPrefs::Use(nullptr); }
    // Both handlers are registered between StartInit and EndInit. They capture this, so a GameRun
    // has to stay where it was built.
    void Init() {
        push->StartInit("app-id", "1234");
        push->HandleReceived([this](const sk::push::Notification& n) { received.push_back(n); });
        push->HandleOpened([this](const sk::push::Notification& n) { opened.push_back(n); });
        push->EndInit();
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // The answer comes in the frame, not in the call, and the callback writes to a local; the
    // frame therefore has to run before the return. This works before Init() too, as the id does
    // not depend on it.
    std::string UserId() {
        std::string id;
        push->IdsAvailable([&](const sk::push::Ids& ids) { id = ids.userId; });
        Frame();
        return id;
    }
    // Posts and runs a frame; "ok" or the failure's first error.
    std::string Post(const nlohmann::json& notification) {
        // Stays "none" if neither callback runs, which tells a missing answer from a refusal.
        std::string answer = "none";
        push->Post(
            notification, [&](const nlohmann::json&) { answer = "ok"; },
            [&](const nlohmann::json& r) { answer = r["errors"][0].get<std::string>(); });
        EXPECT_EQ(answer, "none") << "answered inside the call";
        Frame();
        return answer;
    }

    sk::Engine engine;
    // Borrowed: the engine owns the module.
    sk::push::PushService* push = nullptr;
    std::vector<sk::push::Notification> received;
    std::vector<sk::push::Notification> opened;
};

// nlohmann::json reads a list of pairs that start with a string as an object and other lists as an
// array. Hence {userId} becomes an array of one id, while {{"coins", "500"}} becomes an object.
nlohmann::json Reminder(const std::string& userId, TimePoint at, const std::string& text = "come back") {
    return {{"contents", {{"en", text}}},
            {"include_player_ids", {userId}},
            {"send_after", sk::push::FormatUniversalFull(at)},
            {"data", {{"coins", "500"}}}};
}

class PushService : public ::testing::Test {
protected:
    // Declared before the store, whose initialiser needs the path. Members are destroyed in
    // reverse, so the store closes before its directory goes.
    test::TempDir dir;
    std::unique_ptr<sk::SettingsStore> store = sk::SettingsStore::Open(dir.Path() + "/settings.db");
    TimePoint now = kStart;
    Screen screen;
};

TEST_F(PushService, IdsCarryATokenOnlyOnceInitialisedAndStayTheSameAcrossRuns) {
    std::string first;
    {
        GameRun run(*store, now, screen);
        // Empty optionals show whether an answer has come at all, which a default Ids could not.
        std::optional<sk::push::Ids> before, after;
        run.push->IdsAvailable([&](const sk::push::Ids& ids) { before = ids; });
        EXPECT_FALSE(before) << "answered inside the call";
        run.Frame();
        ASSERT_TRUE(before);
        EXPECT_FALSE(before->pushToken);
        run.Init();
        run.push->IdsAvailable([&](const sk::push::Ids& ids) { after = ids; });
        run.Frame();
        ASSERT_TRUE(after && after->pushToken);
        EXPECT_EQ(after->userId, before->userId);
        EXPECT_EQ(after->userId.size(), 32u);
        first = after->userId;
    }
    // The first run's engine is gone by now, so the same id can only come from the store. This run
    // is never initialised, and the id is there all the same.
    GameRun again(*store, now, screen);
    EXPECT_EQ(again.UserId(), first);
}

TEST_F(PushService, RefusesWhatItCannotDeliverToThisDevice) {
    GameRun run(*store, now, screen);
    // "x" is not this device's id either, yet the answer names the missing initialisation: that
    // check comes first.
    EXPECT_EQ(run.Post(Reminder("x", now)), "not initialised");
    run.Init();
    const std::string me = run.UserId();
    struct Case {
        const char* what;
        nlohmann::json notification;
        const char* reason;
    };
    // Each refusal made with this or the next helper starts from a valid reminder and alters one
    // key, so the error can only be about that key.
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json n = Reminder(me, now + 1h);
        n[key] = std::move(value);
        return n;
    };
    auto without = [&](const char* key) {
        nlohmann::json n = Reminder(me, now + 1h);
        n.erase(key);
        return n;
    };
    // 24 December 2026 is a Thursday, so the "Monday" text is a well-formed moment that
    // contradicts itself. The reasons are fragments looked up in the first error, not whole
    // messages.
    const std::vector<Case> cases = {
        {"not an object", nlohmann::json::array(), "not an object"},
        {"no contents", without("contents"), "\"contents\""},
        {"empty contents", with("contents", nlohmann::json::object()), "\"contents\""},
        {"contents not text", with("contents", {{"en", 5}}), "\"contents\""},
        {"no players", without("include_player_ids"), "\"include_player_ids\""},
        {"another device", with("include_player_ids", {"someone-else"}), "other than this one"},
        {"bad moment", with("send_after", "tomorrow"), "\"send_after\""},
        {"weekday off", with("send_after", "Monday, 24 December 2026 12:00:00"), "\"send_after\""},
        {"data not object", with("data", "coins"), "\"data\""},
    };
    for (const Case& c : cases) {
        const std::string answer = run.Post(c.notification);
        EXPECT_NE(answer.find(c.reason), std::string::npos) << c.what << ": " << answer;
    }
    EXPECT_TRUE(run.push->Pending().empty());
    EXPECT_EQ(run.Post(without("send_after")), "ok") << "no moment means now";
}

TEST_F(PushService, ASchedulePostedInOneRunFiresInALaterOneOnceItsMomentHasPassed) {
    {
        GameRun run(*store, now, screen);
        run.Init();
        const std::string me = run.UserId();
        // Posted latest first, so that finding "first" at the front later proves the schedule is
        // sorted rather than kept in posting order.
        ASSERT_EQ(run.Post(Reminder(me, now + 48h, "second")), "ok");
        ASSERT_EQ(run.Post(Reminder(me, now + 2h, "first")), "ok");
        // 13:00, an hour short of the first reminder's 14:00.
        now += 1h;
        run.Frame();
        EXPECT_TRUE(screen.shown.empty());
    }
    // Now 23:00: the first is nine hours late, the second still 37 hours off.
    now += 10h;  // the first is overdue by the time the game runs again
    GameRun later(*store, now, screen);
    ASSERT_EQ(later.push->Pending().size(), 2u);
    EXPECT_EQ(later.push->Pending()[0].Body(), "first") << "soonest first";
    later.Frame();
    EXPECT_TRUE(screen.shown.empty()) << "nothing is shown before the service is initialised";
    later.Init();
    later.Frame();
    // A second frame, to show that a due notification is not shown twice.
    later.Frame();
    EXPECT_EQ(screen.shown, std::vector<std::string>{"Reminder: first"});
    ASSERT_EQ(later.received.size(), 1u);
    EXPECT_EQ(later.received[0].body, "first");
    EXPECT_EQ(later.received[0].additionalData, nlohmann::json({{"coins", "500"}}));
    ASSERT_EQ(later.push->Pending().size(), 1u);
    // What was shown is gone from the store too: a third run does not show it again.
    GameRun third(*store, now, screen);
    third.Init();
    // The screen is shared by all runs, so the count stays at one only if this run shows nothing
    // of its own.
    third.Frame();
    EXPECT_EQ(screen.shown.size(), 1u);
    // 59 hours after the start, past the second reminder's 48. Only the third run gets a frame, so
    // the new entry is its doing.
    now += 48h;
    third.Frame();
    EXPECT_EQ(screen.shown.back(), "Reminder: second");
}

TEST_F(PushService, OpeningHandsTheShownNotificationToTheOpenedHandlerAndClearingEmptiesTheArea) {
    GameRun run(*store, now, screen);
    run.Init();
    ASSERT_EQ(run.Post(Reminder(run.UserId(), now)), "ok");
    run.Frame();
    ASSERT_EQ(run.push->Shown().size(), 1u);
    // A copy, since the id is used again after ClearNotifications() has emptied the list.
    const std::string id = run.push->Shown()[0].id;
    EXPECT_FALSE(run.push->Open("no-such-id"));
    EXPECT_TRUE(run.opened.empty());
    // No frame runs between this and the next check: the opened handler is called inside Open(),
    // unlike the answers to a post.
    EXPECT_TRUE(run.push->Open(id));
    ASSERT_EQ(run.opened.size(), 1u);
    EXPECT_EQ(run.opened[0].body, "come back");
    EXPECT_EQ(run.opened[0].additionalData["coins"], "500");
    run.push->ClearNotifications();
    EXPECT_TRUE(run.push->Shown().empty());
    EXPECT_EQ(screen.clears, 1);
    // Once cleared, a notification can no longer be opened, even by an id that was valid before.
    EXPECT_FALSE(run.push->Open(id));
}

TEST_F(PushService, ABrokenStoredScheduleIsLeftOutEntryByEntry) {
    const TimePoint at = kStart + 5h;
    const std::string good = R"({"id":"a","send_after":")" + sk::push::FormatUniversalFull(at) +
                             R"(","contents":{"en":"kept"},"data":{"coins":"1"}})";
    struct Case {
        std::string text;
        size_t kept;
        int problems;
    };
    // Text that is no JSON array counts as one problem, and empty text as none. Within an array
    // each bad entry counts by itself: in the fourth case the 5, "b", the empty id and 31 February
    // make four, and the good entry is kept.
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"not json", 0, 1},
        {R"({"id":"a"})", 0, 1},
        {"[" + good + "]", 1, 0},
        {"[" + good +
             R"(,5,{"id":"b"},{"id":"","send_after":"x"},{"id":"c","send_after":"Thursday, 31 February 2026 00:00:00","contents":{}}])",
         1, 4},
        {"[" + good + R"(,{"id":"d","send_after":")" + sk::push::FormatUniversalFull(at) +
             R"(","contents":"text"}])",
         1, 1},
    };
    for (const Case& c : cases) {
        int problems = 0;
        const auto schedule = sk::push::ParseSchedule(c.text, &problems);
        EXPECT_EQ(schedule.size(), c.kept) << c.text;
        EXPECT_EQ(problems, c.problems) << c.text;
        // The surviving entry is the same good one in each case, so its moment and text are
        // checked against fixed values.
        if (!schedule.empty()) {
            EXPECT_EQ(schedule[0].sendAt, at);
            EXPECT_EQ(schedule[0].Body(), "kept");
        }
    }
}

}  // namespace
