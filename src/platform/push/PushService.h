// A local push service: notifications addressed to this device, each posted with its send moment, kept
// in the settings store until it is due, then shown (Presenter.h) and handed to the received handler.
// The calls follow the shape of a hosted push service's client, so game code written against one reads
// the same here:
//
//   auto& push = sk::push::PushService::Of(engine);
//   push.StartInit(appId, senderNumber);   // both from the caller's settings; never logged
//   push.HandleReceived(onReceived);
//   push.HandleOpened(onOpened);
//   push.EndInit();
//   push.IdsAvailable([&](const sk::push::Ids& ids) {
//       push.Post({{"contents", {{"en", "..."}}}, {"include_player_ids", {ids.userId}},
//                  {"send_after", sk::push::FormatUniversalFull(moment)}, {"data", {{"coins", "5"}}}},
//                 onPosted, onFailed);
//   });
//
// Every callback runs from the frame loop (the module's delivery hook), never inside the call that asked
// for it. Main thread only.
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Module.h"
#include "platform/push/Presenter.h"
#include "platform/push/Schedule.h"

namespace sk {
class Engine;
class SettingsStore;
}  // namespace sk

namespace sk::push {

struct Ids {
    std::string userId;
    std::optional<std::string> pushToken;  // absent while the service is not initialised
};

// A notification that was shown, as the handlers see it.
struct Notification {
    std::string id;
    std::string body;
    nlohmann::json additionalData;  // an object; empty when the poster gave no data
};

// What a hosted service would hand out when an application is registered with it: here, made up fresh
// for this install, for the caller to keep in its settings.
struct Registration {
    std::string appId;
    std::string senderNumber;
};
Registration RegisterLocally();

struct SubscriptionState {
    bool subscribed = false;
    std::string userId;
};

using Clock = std::function<TimePoint()>;
using Response = std::function<void(const nlohmann::json&)>;

class PushService : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Push;
    // Where the device's own id lives in the settings store, made once per store.
    static constexpr const char* kUserIdKey = "push.userId";

    // Without a clock, the system's; without a presenter, the desktop's (made when first needed).
    explicit PushService(Clock clock = {}, std::unique_ptr<Presenter> presenter = nullptr);
    ~PushService() override;

    // The engine's module, added on first need.
    static PushService& Of(Engine& engine);

    // Initialisation: an empty application id leaves the service stopped (and says so in the log).
    void StartInit(const std::string& appId, const std::string& senderNumber);
    void HandleReceived(std::function<void(const Notification&)> handler);
    void HandleOpened(std::function<void(const Notification&)> handler);
    void EndInit();
    bool Initialised() const { return initialised_; }
    // The title shown above every notification's text.
    void SetDisplayName(std::string name) { displayName_ = std::move(name); }

    // The service's clock: the moment "now" for everything scheduled here.
    TimePoint Now() const { return clock_(); }

    SubscriptionState State();
    void IdsAvailable(std::function<void(const Ids&)> callback);
    // Checks and schedules `notification` ("contents", "include_player_ids" naming this device,
    // "send_after" in universal full form or absent for now, "data" optional); answers with
    // {"id", "recipients"} or with {"errors": [one line]}.
    void Post(const nlohmann::json& notification, Response onSuccess, Response onFailure);
    // Takes every shown notification off the screen; what is still scheduled stays scheduled.
    void ClearNotifications();
    // The player opened a shown notification: the opened handler gets it. False for an id not shown.
    bool Open(const std::string& id);

    // What is still waiting, soonest first.
    std::vector<Scheduled> Pending();
    // Shown and not cleared, oldest first.
    const std::vector<Notification>& Shown() const { return shown_; }

    void DeliverMessages() override;

private:
    SettingsStore& Store();
    std::vector<Scheduled>& Schedule();
    void Save();
    std::string UserId();
    void Later(std::function<void()> call) { queued_.push_back(std::move(call)); }
    void ShowDue();

    Clock clock_;
    std::unique_ptr<Presenter> presenter_;
    std::string displayName_ = "Reminder";
    bool started_ = false;
    bool initialised_ = false;
    std::function<void(const Notification&)> onReceived_;
    std::function<void(const Notification&)> onOpened_;
    std::optional<std::vector<Scheduled>> schedule_;  // read from the store on first need
    std::vector<Notification> shown_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace sk::push
