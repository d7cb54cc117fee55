/*
 * Accepts notifications for this device, keeps them in the settings store until their moment, then
 * shows them and tells the game. Posting checks the request, adds it to the schedule, saves that,
 * and queues the answer. The per-frame delivery call first runs the queued answers and then, once
 * initialised, shows what is due. The schedule is read from the store once and held in memory, and
 * changes to it are written back as a whole. StartInit has to come before EndInit, which is what
 * switches posting and showing on.
 */
#include "platform/push/PushService.h"

#include <algorithm>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace sk::push {
namespace {

// Masking with 15 keeps the low four bits as an index into the sixteen digits: 43 gives 11, which
// is 'b'.
std::string RandomHex(int digits) {
    std::random_device device;
    std::string text;
    while (int(text.size()) < digits) text += "0123456789abcdef"[device() & 15u];
    return text;
}

nlohmann::json Errors(const std::string& why) {
    return {{"errors", {why}}};
}

// Why `notification` cannot be posted to `userId`, or nothing.
std::optional<std::string> Problem(const nlohmann::json& notification, const std::string& userId) {
    if (!notification.is_object()) return "the notification is not an object";
    const auto contents = notification.find("contents");
    if (contents == notification.end() || !contents->is_object() || contents->empty())
        return "\"contents\" is not an object of texts";
    for (const auto& text : *contents)
        if (!text.is_string()) return "\"contents\" holds something other than text";
    const auto players = notification.find("include_player_ids");
    if (players == notification.end() || !players->is_array() || players->empty())
        return "\"include_player_ids\" is not a list of ids";
    // Each listed id must be this device's own, so a list mixing it with another id is refused as
    // a whole, while repeating the own id passes.
    for (const auto& player : *players)
        if (!player.is_string() || player.get_ref<const std::string&>() != userId)
            return "\"include_player_ids\" names a device other than this one";
    if (const auto sendAfter = notification.find("send_after"); sendAfter != notification.end())
        if (!sendAfter->is_string() || !ParseUniversalFull(sendAfter->get_ref<const std::string&>()))
            return "\"send_after\" is not a universal full date and time";
    // "data" may be left out, but a JSON null under that key counts as present and is refused.
    if (const auto data = notification.find("data"); data != notification.end() && !data->is_object())
        return "\"data\" is not an object";
    return std::nullopt;
}

}  // namespace

Registration RegisterLocally() {
    std::string number = RandomHex(24);
    // Turns hex digits into decimal ones: '7' stays '7', while 'a' to 'f' become '0' to '5', so
    // 'c' gives '2'.
    for (char& c : number) c = char('0' + (c >= 'a' ? c - 'a' : c - '0') % 10);
    return {RandomHex(8) + "-" + RandomHex(4) + "-" + RandomHex(4) + "-" + RandomHex(4) + "-" + RandomHex(12),
            number.substr(0, 12)};
}

PushService::PushService(Clock clock, std::unique_ptr<Presenter> presenter)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })),
      presenter_(std::move(presenter)) {}

PushService::~PushService() = default;

PushService& PushService::Of(Engine& engine) {
    if (PushService* module = engine.GetModule<PushService>()) return *module;
    return *engine.AddModule(std::make_unique<PushService>());
}

void PushService::StartInit(const std::string& appId, const std::string& senderNumber) {
    // This only records the intent; initialised_ changes in EndInit, so a repeated StartInit has
    // no effect on a running service until then.
    started_ = !appId.empty();
    (void)senderNumber;  // a hosted service registers with it; the local one has nobody to tell
    if (!started_) log::Warn("push service: no application id; notifications stay off");
}

void PushService::HandleReceived(std::function<void(const Notification&)> handler) {
    onReceived_ = std::move(handler);
}

void PushService::HandleOpened(std::function<void(const Notification&)> handler) {
    onOpened_ = std::move(handler);
}

void PushService::EndInit() {
    initialised_ = started_;
    if (initialised_) log::Info("push service: ready, {} notification(s) scheduled", Schedule().size());
}

SubscriptionState PushService::State() {
    return {initialised_, UserId()};
}

void PushService::IdsAvailable(std::function<void(const Ids&)> callback) {
    Ids ids{UserId(), std::nullopt};
    // The token stands for this install's registration, which exists only once initialised.
    if (initialised_) ids.pushToken = "local-" + ids.userId;
    // The ids are copied at the time of the request, so the callback sees the state from then,
    // even if initialisation finishes before it runs.
    Later([callback = std::move(callback), ids] { callback(ids); });
}

void PushService::Post(const nlohmann::json& notification, Response onSuccess, Response onFailure) {
    // Before initialisation the notification is not examined at all, and the answer is just "not
    // initialised".
    std::optional<std::string> problem =
        initialised_ ? Problem(notification, UserId()) : std::optional<std::string>("not initialised");
    if (problem) {
        log::Warn("push service: notification refused: {}", *problem);
        Later([onFailure = std::move(onFailure), why = *problem] {
            if (onFailure) onFailure(Errors(why));
        });
        return;
    }
    // The current time is the default send moment, which makes an entry without "send_after" due
    // at the next delivery. Problem has already accepted the fields used below, so the date parse
    // yields a value.
    Scheduled entry{RandomHex(16), clock_(), notification["contents"], nlohmann::json::object()};
    if (const auto sendAfter = notification.find("send_after"); sendAfter != notification.end())
        entry.sendAt = *ParseUniversalFull(sendAfter->get_ref<const std::string&>());
    if (const auto data = notification.find("data"); data != notification.end()) entry.data = *data;
    Schedule().push_back(entry);
    Save();
    Later([onSuccess = std::move(onSuccess), id = entry.id] {
        if (onSuccess) onSuccess({{"id", id}, {"recipients", 1}});
    });
}

void PushService::ClearNotifications() {
    shown_.clear();
    // The presenter is still null if none was passed in and nothing has been shown yet.
    if (presenter_) presenter_->ClearAll();
}

bool PushService::Open(const std::string& id) {
    const auto it =
        std::find_if(shown_.begin(), shown_.end(), [&](const Notification& n) { return n.id == id; });
    if (it == shown_.end()) return false;
    // A copy, because the handler may call ClearNotifications, which would destroy the element the
    // iterator points to.
    const Notification opened = *it;
    if (onOpened_) onOpened_(opened);
    return true;
}

std::vector<Scheduled> PushService::Pending() {
    std::vector<Scheduled> pending = Schedule();
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.sendAt < b.sendAt; });
    return pending;
}

void PushService::DeliverMessages() {
    // Answers queued by a callback wait for the next frame, like any other.
    std::vector<std::function<void()>> ready;
    // Swapping leaves queued_ empty, so callbacks that queue more work do not grow the vector
    // being looped over. A notification posted by a callback can still be shown by ShowDue in this
    // same call, before its own success answer runs.
    ready.swap(queued_);
    for (auto& call : ready) call();
    if (initialised_) ShowDue();
}

void PushService::ShowDue() {
    std::vector<Scheduled>& schedule = Schedule();
    const TimePoint now = clock_();
    std::vector<Scheduled> due;
    for (auto it = schedule.begin(); it != schedule.end();) {
        // An entry whose moment equals now counts as due.
        if (it->sendAt > now) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = schedule.erase(it);
    }
    if (due.empty()) return;
    // Due entries leave both the memory and the stored schedule before any handler runs. A handler
    // may therefore post again: the loop below walks its own vector.
    Save();
    // The schedule is in posting order. If 10:05 was posted before 10:00 and both are due at
    // 10:06, the 10:00 one is shown first; equal moments keep their posting order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.sendAt < b.sendAt; });
    // The display name at this point becomes the application name; a later change affects only the
    // titles.
    if (!presenter_) presenter_ = MakeDesktopPresenter(displayName_);
    for (const Scheduled& entry : due) {
        Notification shown{entry.id, entry.Body(), entry.data};
        presenter_->Show(shown.id, displayName_, shown.body);
        shown_.push_back(shown);
        if (onReceived_) onReceived_(shown);
    }
}

SettingsStore& PushService::Store() {
    return PlayerPrefs::Current();
}

std::vector<Scheduled>& PushService::Schedule() {
    if (!schedule_) schedule_ = ParseSchedule(Store().GetString(kScheduleKey));
    return *schedule_;
}

void PushService::Save() {
    // Needs schedule_ to be loaded, so callers go through Schedule() first.
    Store().SetString(kScheduleKey, WriteSchedule(*schedule_));
}

std::string PushService::UserId() {
    std::string id = Store().GetString(kUserIdKey);
    // The id is made on first request, which may come from State or IdsAvailable before
    // initialisation.
    if (id.empty()) {
        id = RandomHex(32);
        Store().SetString(kUserIdKey, id);
    }
    return id;
}

}  // namespace sk::push
