// The coin amount a reminder carries in its additional data ({"coins": "500"}). The data comes back from
// the push service, so it is untrusted: anything but a whole number in range is a one-line problem.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace notifications {

// A decimal whole number, optionally signed, with spaces around it allowed; nothing else.
std::optional<int> ParseCoins(std::string_view text);

struct RewardRead {
    std::optional<int> coins;  // absent without data, without "coins", or when it was not a number
    std::string problem;       // why "coins" was there but unreadable; empty otherwise
};
RewardRead ReadReward(const nlohmann::json& additionalData);

}  // namespace notifications
