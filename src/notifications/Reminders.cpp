/*
 * Creates the run's single reminder controller and hands it its texts, rewards and push
 * registration. The registration is made once and read back from the settings store on later
 * starts.
 */
#include "notifications/Reminders.h"

#include "notifications/NotificationController.h"
#include "platform/core/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "ui/Texts.h"

namespace notifications {
namespace {

void EnsureRegistration() {
    // The application id alone shows whether this install is registered; both values are written
    // together.
    if (!sk::PlayerPrefs::GetString(keys::PushAppID).empty()) return;
    const sk::push::Registration registration = sk::push::RegisterLocally();
    sk::PlayerPrefs::SetString(keys::PushAppID, registration.appId);
    sk::PlayerPrefs::SetString(keys::GoogleProjectID, registration.senderNumber);
}

}  // namespace

void AddReminders() {
    if (NotificationController::instance) return;
    EnsureRegistration();
    sk::push::PushService::Of(sk::Engine::Current()).SetDisplayName(Texts::Get("notifications.title"));
    sk::GameObject* object = sk::GameObject::Create("NotificationController");
    // The schedule's callbacks need the controller after the first scene is gone.
    sk::DontDestroyOnLoad(object);
    auto* controller = object->AddComponent<NotificationController>();
    using Reward = NotificationController::RewardType;
    controller->LocalNotifications = {Texts::Get("notifications.reminder1"),
                                      Texts::Get("notifications.reminder2"),
                                      Texts::Get("notifications.reminder3")};
    // The three lists match by index: the first text carries 200 coins, the second none, the third
    // 500.
    controller->RewardTypeList = {Reward::Coins, Reward::None, Reward::Coins};
    controller->RewardCoins = {200, 0, 500};
    controller->PushAppID = sk::PlayerPrefs::GetString(keys::PushAppID);
    controller->GoogleProjectID = sk::PlayerPrefs::GetString(keys::GoogleProjectID);
    // Requested after the fields are filled, because initPushLocally reads PushAppID.
    controller->Invoke("initPushLocally", 0.0f);
}

}  // namespace notifications
