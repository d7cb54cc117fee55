/*
 * Keeps a chain of reminders posted ahead of the player. initPushLocally starts the push service,
 * then GetTimeNSetNotification compares the stored moment of the last reminder with the clock and
 * decides how many to add. SetNotification posts them one at a time, each success callback
 * starting the next. The static `lasttime` is the moment the chain has reached; it is stored when
 * the chain ends or a post fails, and the next run reads it back.
 */
#include "notifications/NotificationController.h"

#include <algorithm>
#include <cmath>

#include "notifications/ReminderReward.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

sk::push::TimePoint::duration InHours(double hours) {
    return std::chrono::duration_cast<sk::push::TimePoint::duration>(Hours(hours));
}

// Signed: negative when `to` lies before `from`, which is how a schedule that has run out is
// recognised.
double HoursBetween(sk::push::TimePoint from, sk::push::TimePoint to) {
    return std::chrono::duration_cast<Hours>(to - from).count();
}

}  // namespace

// Reminders.cpp starts the controller through the name "initPushLocally", so that string must stay
// in step with it.
const sk::MethodTable& NotificationController::Methods() const {
    static const auto table =
        sk::MethodTable()
            .Add("initPushLocally", &NotificationController::initPushLocally)
            .Add("GetTimeNSetNotification", &NotificationController::GetTimeNSetNotification)
            .Add("GoToNextNotification", &NotificationController::GoToNextNotification)
            .Add("sendTestNotification", &NotificationController::sendTestNotification);
    return table;
}

void NotificationController::Awake() {
    // AddReminders looks at this reference to keep to one controller per run.
    instance = this;
}

sk::push::PushService& NotificationController::Push() {
    return sk::push::PushService::Of(sk::Engine::Current());
}

void NotificationController::initPushLocally() {
    // Without an application id the service is not started and nothing is scheduled.
    if (!PushAppID.empty()) initPushWithDisID(PushAppID, GoogleProjectID);
}

void NotificationController::initPushWithDisID(const std::string& appID, const std::string& googleId) {
    sk::push::PushService& push = Push();
    push.StartInit(appID, googleId);
    push.HandleReceived(&NotificationController::HandleNotificationReceived);
    push.HandleOpened(&NotificationController::HandleNotificationOpened);
    push.EndInit();
    const sk::push::SubscriptionState state = push.State();
    sk::log::Info("reminders: subscribed {}", state.subscribed);
    sk::log::Info("reminders: this device is {}", state.userId);
    // Scheduling comes last because it posts through the service that has just been set up.
    GetTimeNSetNotification();
}

void NotificationController::GetTimeNSetNotification() {
    // At least 1, because `d` is a divisor and a modulus below.
    const int d = std::max(1, duration);
    const int n = TotalNotivationsCount;
    const sk::push::TimePoint now = Push().Now();
    // Only the key's presence counts, not its value. On a first run there is no stored moment to
    // read, so the chain starts from now.
    if (!sk::PlayerPrefs::HasKey(keys::FirstTime)) {
        sk::PlayerPrefs::SetString(keys::FirstTime, "false");
        NoOfNotificationsToSet = n;
        lasttime = now;
        currentTime = now;
        SetNotification(n);
        StoreTime(lasttime);  // the posting chain overwrites it when it ends
        return;
    }
    currentTime = now;
    const std::string stored = sk::PlayerPrefs::GetString(keyy);
    const auto parsed = sk::push::ParseGeneral(stored);
    if (!parsed)
        sk::log::Warn("reminders: stored \"{}\" is not a date and time; starting a new schedule", keyy);
    // An unreadable moment becomes now with `r` at 0, which leads to the last branch and a new
    // schedule.
    lasttime = parsed.value_or(now);
    const double r = parsed ? HoursBetween(currentTime, lasttime) : 0.0;  // > 0 while reminders are ahead
    // Works out how many periods are free and rebuilds the last reminder's moment in whole hours
    // from now. With n = 3, d = 48 and r = 60: m = 12, extraTime = 36, toSet = (144 - 60) / 48 =
    // 1, and lasttime = now + 96 - 36 = now + 60 h. The added reminder then falls at now + 108 h.
    if (r / d > 1) {
        const auto rounded = static_cast<long long>(std::nearbyint(r));  // halves to the even neighbour
        const long long m = rounded % d;
        const long long extraTime = m != 0 ? d - m : 0;
        const long long toSet = (static_cast<long long>(n) * d - static_cast<long long>(r)) / d;
        NoOfNotificationsToSet = static_cast<int>(std::clamp<long long>(toSet, 0, std::max(n, 0)));
        lasttime =
            currentTime + InHours(double(d) * (n - NoOfNotificationsToSet)) - InHours(double(extraTime));
        SetNotification(NoOfNotificationsToSet);
    } else if (r > 0) {
        // The last reminder is less than one period ahead: the schedule is full.
    } else {
        // The last reminder's moment has come or gone, so counting restarts from now and the first
        // new one is a full period away.
        NoOfNotificationsToSet = n;
        lasttime = now;
        currentTime = now;
        SetNotification(n);
    }
}

// Recurses through the success callback instead of looping, so `lasttime` moves only after a post
// has succeeded. With count 3, a 48 h period and lasttime T, it posts T+48, T+96 and T+144, then
// stores T+144. The callbacks hold a Ref and test it, as the controller may be gone when they run.
void NotificationController::SetNotification(int NotificationsCount) {
    sk::Ref<NotificationController> self = this;
    Push().IdsAvailable([self, NotificationsCount](const sk::push::Ids& ids) {
        if (!self) return;
        // Without a push token the chain ends here, with `lasttime` and its stored copy left as
        // they were.
        if (!ids.pushToken) {
            sk::log::Warn("Error Device not recognised");
            return;
        }
        NotificationController& c = *self;
        c.nextTime = lasttime + InHours(std::max(1, c.duration));
        // Read afresh for each post: GoToNextNotification saves the index, so the texts go on
        // rotating across runs.
        c.NotificationIndex = sk::PlayerPrefs::GetInt(keys::LastUsedNotificationID, 0);
        // The moment itself, not "now + the hours to it" from a second read of the clock: the stored
        // reference and the posted moment must be the same second.
        const nlohmann::json notification = c.Build(ids.userId, c.nextTime);
        if (notification.is_null()) return;
        Push().Post(
            notification,
            [self, NotificationsCount](const nlohmann::json&) {
                if (!self) return;
                self->GoToNextNotification();
                // Must come before the next SetNotification, which adds its period to `lasttime`.
                lasttime = self->nextTime;
                const int left = NotificationsCount - 1;
                if (left > 0)
                    self->SetNotification(left);
                else
                    self->StoreTime(lasttime);
            },
            [self](const nlohmann::json&) {
                sk::log::Warn("Notification Falied to post");
                // `lasttime` still names the last reminder that was posted, so the next run
                // continues from there and not from the failed one.
                if (self) self->StoreTime(lasttime);
            });
    });
}

nlohmann::json NotificationController::Build(const std::string& userId, sk::push::TimePoint sendAt) {
    if (LocalNotifications.empty()) {
        sk::log::Warn("reminders: no reminder texts; nothing is posted");
        return nullptr;
    }
    // The index comes from the settings store and may not fit the present list, so it is checked
    // before use.
    if (NotificationIndex < 0 || size_t(NotificationIndex) >= LocalNotifications.size()) {
        sk::log::Warn("reminders: stored text index {} is out of range; using the first text",
                      NotificationIndex);
        NotificationIndex = 0;
    }
    const size_t index = size_t(NotificationIndex);
    nlohmann::json notification = {{"contents", {{"en", LocalNotifications[index]}}},
                                   {"include_player_ids", {userId}},
                                   {"send_after", sk::push::FormatUniversalFull(sendAt)}};
    // A reward list shorter than the texts gives the texts past its end no reward.
    if (index < RewardTypeList.size() && RewardTypeList[index] == RewardType::Coins)
        notification["data"] = {
            {"coins", std::to_string(index < RewardCoins.size() ? RewardCoins[index] : 0)}};
    return notification;
}

void NotificationController::GoToNextNotification() {
    ++NotificationIndex;
    // The size is cast before subtracting, so an empty list gives -1 and not a huge unsigned
    // number. With three texts the index runs 0, 1, 2, 0.
    if (NotificationIndex > int(LocalNotifications.size()) - 1) NotificationIndex = 0;
    sk::PlayerPrefs::SetInt(keys::LastUsedNotificationID, NotificationIndex);
}

// Posts one reminder TimeValue seconds from now. It uses up a text of the rotation but leaves
// `lasttime` alone, so the schedule does not shift.
void NotificationController::sendTestNotification(float TimeValue) {
    sk::Ref<NotificationController> self = this;
    Push().IdsAvailable([self, TimeValue](const sk::push::Ids& ids) {
        if (!self) return;
        if (!ids.pushToken) {
            sk::log::Warn("Error Device not recognised");
            return;
        }
        self->NotificationIndex = sk::PlayerPrefs::GetInt(keys::LastUsedNotificationID, 0);
        const auto sendAt = Push().Now() + std::chrono::duration_cast<sk::push::TimePoint::duration>(
                                               std::chrono::duration<double>(TimeValue));
        const nlohmann::json notification = self->Build(ids.userId, sendAt);
        if (notification.is_null()) return;
        Push().Post(
            notification,
            [self](const nlohmann::json&) {
                if (self) self->GoToNextNotification();
            },
            [](const nlohmann::json&) { sk::log::Warn("Notification Falied to post"); });
    });
}

// Moves the reference on without posting: count 3 at 48 h adds 144 h, where a full SetNotification
// chain would end. A count below 1 still moves it one period.
void NotificationController::checkNotificationTime(int NotificationsCount) {
    for (int count = NotificationsCount;; --count) {
        nextTime = lasttime + InHours(std::max(1, duration));
        lasttime = nextTime;
        if (count - 1 <= 0) break;
    }
    StoreTime(lasttime);
}

void NotificationController::HandleNotificationOpened(const sk::push::Notification& result) {
    sk::log::Info("reminders: opened \"{}\"", result.body);
    const notifications::RewardRead reward = notifications::ReadReward(result.additionalData);
    if (reward.coins) sk::log::Info("reminders: the reminder carries {} coins", *reward.coins);
    if (!reward.problem.empty()) sk::log::Warn("reminders: opened reminder's data: {}", reward.problem);
    Push().ClearNotifications();
}

void NotificationController::HandleNotificationReceived(const sk::push::Notification& notification) {
    sk::log::Info("reminders: received \"{}\"", notification.body);
}

// Negative while the stored moment is still ahead. Zero also stands for a missing or unreadable
// moment.
sk::push::TimePoint::duration NotificationController::GetFromLastTimer() {
    if (!sk::PlayerPrefs::HasKey(keyy)) return {};
    const auto stored = sk::push::ParseGeneral(sk::PlayerPrefs::GetString(keyy));
    if (!stored) return {};
    return Push().Now() - *stored;
}

// The text must stay in the form ParseGeneral reads, or the next start drops the schedule and
// begins anew.
void NotificationController::StoreTime(sk::push::TimePoint moment) {
    sk::PlayerPrefs::SetString(keyy, sk::push::FormatGeneral(moment));
}
