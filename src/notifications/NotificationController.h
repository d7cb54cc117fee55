// The rolling reminder schedule: a reminder every `duration` hours, up to `TotalNotivationsCount` ahead,
// posted to the push service for this device alone. Its reference moment and the next text's index live
// in the settings store, so a restart carries on from where the last run left the schedule. Opening a
// reminder only logs its coins; the coin total is not changed.
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/push/PushService.h"

class NotificationController : public sk::Component {
public:
    enum class RewardType { None = 0, Coins = 1 };

    std::vector<std::string> LocalNotifications;
    std::vector<RewardType> RewardTypeList;
    std::vector<int> RewardCoins;
    int duration = 48;
    std::string PushAppID;
    std::string GoogleProjectID;
    int NotificationIndex = 0;
    sk::push::TimePoint nextTime;
    int NoOfNotificationsToSet = 0;
    int TotalNotivationsCount = 1;

    // Cleared in every engine by the reset list.
    struct Statics {
        sk::Ref<NotificationController> instance;
        sk::push::TimePoint lasttime;
        sk::push::TimePoint currentTime;
    };
    static Statics statics;
    static inline sk::Ref<NotificationController>& instance = statics.instance;
    static inline sk::push::TimePoint& lasttime = statics.lasttime;
    static inline sk::push::TimePoint& currentTime = statics.currentTime;
    static inline const std::string keyy = "NotificationTime";

    const sk::MethodTable& Methods() const override;
    void Awake() override;

    void initPushLocally();
    void initPushWithDisID(const std::string& appID, const std::string& googleId);
    void GetTimeNSetNotification();
    void SetNotification(int NotificationsCount);
    void GoToNextNotification();
    void sendTestNotification(float TimeValue);
    void checkNotificationTime(int NotificationsCount);
    static void HandleNotificationOpened(const sk::push::Notification& result);
    static void HandleNotificationReceived(const sk::push::Notification& notification);
    static sk::push::TimePoint::duration GetFromLastTimer();

private:
    static sk::push::PushService& Push();
    // The notification for the reminder text in use, sent `sendAt`; null when there is no text to send.
    nlohmann::json Build(const std::string& userId, sk::push::TimePoint sendAt);
    void StoreTime(sk::push::TimePoint moment);
};
inline NotificationController::Statics NotificationController::statics;
