// The rolling reminder schedule on a fixed clock: how many reminders each start posts and when, what the
// store keeps between starts, the text index's wrap-around, and what opening a reminder does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "notifications/NotificationController.h"
#include "notifications/ReminderReward.h"
#include "platform/core/Engine.h"
#include "platform/push/PushService.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

namespace {

using namespace std::chrono_literals;
using sk::push::TimePoint;
using Reward = NotificationController::RewardType;

const TimePoint kStart = std::chrono::system_clock::from_time_t(1798113600);  // 2026-12-24 12:00 UTC

// Drops what is shown and counts the clears, so the opening test can tell how often the
// notification area was emptied.
class Silent : public sk::push::Presenter {
public:
    void Show(const std::string&, const std::string&, const std::string&) override {}
    void ClearAll() override { ++clears; }
    int clears = 0;
};

// One start of the game on a store that outlives it: the scheduler set up and run for a few frames.
class Start {
public:
    // The three texts, reward types and coin amounts are matched by position: text 0 pays 200
    // coins, text 1 nothing, text 2 pays 500. A test that changes the texts has to keep this
    // pairing in mind.
    Start(sk::SettingsStore& store, TimePoint now, int total = 1, std::vector<std::string> texts = {"a"})
        : now_(now) {
        // PlayerPrefs is pointed at the caller's store before the controller exists, so what this
        // start saves is there for the next one. The store must outlive this object.
        sk::PlayerPrefs::Use(&store);
        auto presenter = std::make_unique<Silent>();
        // The raw pointer is taken before the presenter is moved into the service, which owns it
        // from then on.
        screen = presenter.get();
        // The clock lambda captures this object and reads now_, so a Start has to stay where it
        // was built. Running frames does not move this clock, which keeps the expected hours
        // exact.
        push = engine.AddModule(
            std::make_unique<sk::push::PushService>([this] { return now_; }, std::move(presenter)));
        sk::GameObject* object = sk::GameObject::Create("NotificationController");
        controller = object->AddComponent<NotificationController>();
        controller->LocalNotifications = std::move(texts);
        controller->RewardTypeList = {Reward::Coins, Reward::None, Reward::Coins};
        controller->RewardCoins = {200, 0, 500};
        controller->TotalNotivationsCount = total;
        controller->PushAppID = "app";
        controller->GoogleProjectID = "42";
    }
    // Runs before the engine member is destroyed and lets go of the store, so a test may replace
    // the store once the Start is gone.
    ~Start() { sk::PlayerPrefs::Use(nullptr); }
    // The frames after the call give the scheduling time to finish before a test looks at the
    // store or the pending list.
    void Run() {
        controller->initPushLocally();
        for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
    }
    // Hours from the start's moment to each reminder still to come.
    std::vector<double> HoursAhead() {
        // Hours count from this start's own moment, not from kStart: a reminder due at kStart +
        // 48h reads as 38 for a start made ten hours later.
        std::vector<double> hours;
        for (const auto& entry : push->Pending())
            hours.push_back(std::chrono::duration<double, std::ratio<3600>>(entry.sendAt - now_).count());
        return hours;
    }

    TimePoint now_;
    sk::Engine engine;
    sk::push::PushService* push = nullptr;
    Silent* screen = nullptr;
    NotificationController* controller = nullptr;
};

class Reminders : public ::testing::Test {
protected:
    // A member of the fixture, so it is new for each test and still alive when the Start objects
    // inside the test body go.
    std::unique_ptr<sk::SettingsStore> store = sk::SettingsStore::OpenInMemory();
    std::string StoredTime() { return store->GetString(keys::NotificationTime); }
    // Sets the stored schedule as if its last reminder were `hours` after kStart.
    void LastReminderAt(double hours) {
        // Marks the store as one that has already been used. No reminder is put into the push
        // service, so HoursAhead() later shows what the restart itself posted.
        store->SetString(keys::FirstTime, "false");
        // Negative hours give a moment that has already passed. Fractions such as 96.5 survive the
        // cast to the clock's own ticks.
        store->SetString(
            keys::NotificationTime,
            sk::push::FormatGeneral(kStart + std::chrono::duration_cast<TimePoint::duration>(
                                                 std::chrono::duration<double, std::ratio<3600>>(hours))));
    }
};

TEST_F(Reminders, AFirstStartPostsOneReminderTwoDaysAheadAndStoresItsMoment) {
    Start first(*store, kStart);
    first.Run();
    EXPECT_EQ(first.HoursAhead(), std::vector<double>{48.0});
    EXPECT_EQ(store->GetString(keys::FirstTime), "false");
    EXPECT_EQ(StoredTime(), sk::push::FormatGeneral(kStart + 48h));
    EXPECT_EQ(store->GetInt(keys::LastUsedNotificationID), 0) << "one text wraps straight back";
    const auto pending = first.push->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Body(), "a");
    // The amount travels as text, "200", not as a number. It comes from position 0 of the reward
    // lists.
    EXPECT_EQ(pending[0].data, nlohmann::json({{"coins", "200"}}));
}

TEST_F(Reminders, ARestartPostsOnlyWhatTheScheduleLacks) {
    struct Case {
        const char* what;
        int total;
        double lastAhead;  // hours from the restart to the stored last reminder
        // Hours from the restart to the reminders it adds. Empty means the stored schedule was
        // enough.
        std::vector<double> posted;
        // Where the stored last moment must stand afterwards: at the last reminder posted, or
        // unchanged if none was.
        double storedAhead;
    };
    // While the stored moment lies ahead, a new reminder goes 48 hours after it: 100 gives 148 and
    // 60 gives 108. Once it has passed, counting begins again at the restart, so three reminders
    // land at 48, 96 and 144. The total is not simply topped up: with three wanted, 60 hours left
    // adds one and 48 adds none.
    const std::vector<Case> cases = {
        {"ten hours later", 1, 38.0, {}, 38.0},
        {"fifty hours later", 1, -2.0, {48.0}, 48.0},
        {"three ahead, a hundred hours left", 3, 100.0, {148.0}, 148.0},
        {"three ahead, one period left", 3, 48.0, {}, 48.0},
        {"three ahead, 96.5 hours left", 3, 96.5, {144.0}, 144.0},  // 96.5 rounds to 96: no extra time
        {"three ahead, sixty hours left", 3, 60.0, {108.0}, 108.0},
        {"three ahead, all past", 3, -1.0, {48.0, 96.0, 144.0}, 144.0},
    };
    for (const Case& c : cases) {
        // A new store keeps one case's schedule out of the next. The previous Start has already
        // been destroyed and released the old one.
        store = sk::SettingsStore::OpenInMemory();
        LastReminderAt(c.lastAhead);
        Start start(*store, kStart, c.total);
        start.Run();
        EXPECT_EQ(start.HoursAhead(), c.posted) << c.what;
        EXPECT_EQ(StoredTime(),
                  sk::push::FormatGeneral(
                      kStart + std::chrono::duration_cast<TimePoint::duration>(
                                   std::chrono::duration<double, std::ratio<3600>>(c.storedAhead))))
            << c.what;
    }
}

TEST_F(Reminders, TheFirstStartsScheduleSurvivesRestartsAndIsReplacedOnceDue) {
    {
        // The blocks end one start before the next begins, because they share the one PlayerPrefs
        // setting and a destructor running late would unhook the newer start.
        Start first(*store, kStart);
        first.Run();
    }
    {
        // This start has a new engine and a new push service, so a pending reminder at 48 - 10 =
        // 38 hours must have outlived the first one.
        Start again(*store, kStart + 10h);
        again.Run();
        EXPECT_EQ(again.HoursAhead(), std::vector<double>{38.0}) << "the old reminder, nothing new";
    }
    // The first reminder was due at hour 48 and is two hours past. Its replacement is 48 hours
    // from now, at hour 98 of the clock.
    Start later(*store, kStart + 50h);
    later.Run();
    EXPECT_EQ(later.HoursAhead(), std::vector<double>{48.0}) << "the due one fired, a new one is posted";
}

TEST_F(Reminders, TextsAreUsedInTurnAndTheIndexWraps) {
    // Four reminders over three texts use positions 0, 1, 2 and 0 again.
    Start start(*store, kStart, 4, {"one", "two", "three"});
    start.Run();
    std::vector<std::string> bodies;
    std::vector<nlohmann::json> data;
    for (const auto& entry : start.push->Pending()) {
        bodies.push_back(entry.Body());
        data.push_back(entry.data);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "two", "three", "one"}));
    // Position 1 has the reward type None, so its data is an empty object and not null.
    EXPECT_EQ(data[1], nlohmann::json::object()) << "a reminder without a reward carries no data";
    EXPECT_EQ(data[2], nlohmann::json({{"coins", "500"}}));
    // The stored index is the one to use next: the fourth reminder took text 0, which leaves 1.
    EXPECT_EQ(store->GetInt(keys::LastUsedNotificationID), 1);
}

TEST_F(Reminders, AStoredIndexOrDateThatMakesNoSenseStartsAfresh) {
    // 77 lies outside the two texts and the date below cannot be parsed. Both must fall back, to
    // the first text and to 48 hours from now, without failing the start.
    store->SetInt(keys::LastUsedNotificationID, 77);
    store->SetString(keys::FirstTime, "false");
    store->SetString(keys::NotificationTime, "the day after tomorrow");
    Start start(*store, kStart, 1, {"one", "two"});
    start.Run();
    // An assertion, since the next line reads element 0 of the pending list.
    ASSERT_EQ(start.HoursAhead(), std::vector<double>{48.0});
    EXPECT_EQ(start.push->Pending()[0].Body(), "one");
    EXPECT_EQ(store->GetInt(keys::LastUsedNotificationID), 1);
}

TEST_F(Reminders, WithoutAnInitialisedServiceNothingIsPostedAndTheStoredMomentStays) {
    // Five hours overdue, so an initialised service would post here. That makes the empty list
    // below meaningful.
    LastReminderAt(-5.0);
    const std::string before = StoredTime();
    Start start(*store, kStart);
    start.controller->GetTimeNSetNotification();  // the service was never started: no push token
    for (int i = 0; i < 5; ++i) start.engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(start.push->Pending().empty());
    // Moving the moment without posting would make the next start believe a reminder is on its
    // way.
    EXPECT_EQ(StoredTime(), before);
}

TEST_F(Reminders, OpeningOneLeavesTheCoinTotalAloneAndClearsTheArea) {
    Start start(*store, kStart);
    // A static value, set to something recognisable so that a reward being added would show.
    StaticVariables::totalScore = 1234;
    for (const nlohmann::json& data : {nlohmann::json({{"coins", "500"}}), nlohmann::json::object(),
                                       nlohmann::json({{"coins", "lots"}})}) {
        NotificationController::HandleNotificationOpened({"id", "a", data});
        EXPECT_EQ(StaticVariables::totalScore, 1234) << data;
    }
    // One clear for each opening, including the one without a reward and the one whose amount
    // cannot be read.
    EXPECT_EQ(start.screen->clears, 3);
}

TEST(ReminderReward, ReadsOnlyAWholeNumberOfCoins) {
    struct Case {
        nlohmann::json data;
        std::optional<int> coins;
        // True when a coins entry exists but cannot be read. A missing entry, or data that is not
        // an object, gives no coins and no problem.
        bool problem;
    };
    // The limits of int are read and one past the upper limit is refused rather than wrapped.
    // Blanks around the digits are accepted, a fraction or an empty text is not. The last case
    // passes a bare JSON string, not an object with a coins key.
    const std::vector<Case> cases = {
        {{{"coins", "500"}}, 500, false},
        {{{"coins", " -7 "}}, -7, false},
        {{{"coins", 42}}, 42, false},
        {{{"coins", "2147483647"}}, 2147483647, false},
        {{{"coins", "-2147483648"}}, -2147483648, false},
        {{{"coins", "2147483648"}}, std::nullopt, true},
        {{{"coins", "99999999999999999999999"}}, std::nullopt, true},
        {{{"coins", "5.5"}}, std::nullopt, true},
        {{{"coins", ""}}, std::nullopt, true},
        {{{"coins", "-"}}, std::nullopt, true},
        {{{"coins", nullptr}}, std::nullopt, true},
        {{{"coins", {1, 2}}}, std::nullopt, true},
        {{{"gems", "5"}}, std::nullopt, false},
        {nlohmann::json::object(), std::nullopt, false},
        {"coins", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto read = notifications::ReadReward(c.data);
        EXPECT_EQ(read.coins, c.coins) << c.data;
        EXPECT_EQ(!read.problem.empty(), c.problem) << c.data;
    }
}

}  // namespace
