// libFuzzer target for what the reminder schedule reads back from the store and the push service: the
// two date-and-time texts, a stored schedule, and a reminder's reward data. Any bytes are fed to each;
// a parse that succeeds must give a value that writes back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "notifications/ReminderReward.h"
#include "platform/core/Log.h"
#include "platform/push/DateText.h"
#include "platform/push/Schedule.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A broken schedule is one warning per entry: true, and too slow to print a million times.
    static const bool quiet = (sk::log::Logger().set_level(spdlog::level::off), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto moment = sk::push::ParseGeneral(text)) {
        // Local time: a text inside a daylight-saving jump names a moment that writes back differently.
        Require(sk::push::ParseGeneral(sk::push::FormatGeneral(*moment)) == moment);
    }
    if (const auto moment = sk::push::ParseUniversalFull(text))
        Require(sk::push::FormatUniversalFull(*moment) == Trimmed(text));

    int problems = 0;
    const auto schedule = sk::push::ParseSchedule(text, &problems);
    for (const auto& entry : schedule) Require(!entry.id.empty() && entry.data.is_object());
    const auto again = sk::push::ParseSchedule(sk::push::WriteSchedule(schedule));
    Require(again.size() == schedule.size());

    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    const notifications::RewardRead reward = notifications::ReadReward(parsed);
    Require(!(reward.coins && !reward.problem.empty()));
    Require(reward.problem.find('\n') == std::string::npos);
    if (const auto coins = notifications::ParseCoins(text))
        Require(notifications::ParseCoins(std::to_string(*coins)) == coins);
    return 0;
}
