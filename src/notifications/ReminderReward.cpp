/*
 * Turns a reminder's "coins" entry into an int or a printable reason why not. ReadReward finds the
 * entry and brings it to text, and ParseCoins decides whether that text is a number.
 */
#include "notifications/ReminderReward.h"

#include <limits>

namespace notifications {

std::optional<int> ParseCoins(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    // One sign at most is removed, so "-+5" fails at the digit check.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit, so `value` cannot overflow however long the text. The limit is
        // one above the int maximum to let -2147483648 through; the check after negation refuses
        // +2147483648.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

RewardRead ReadReward(const nlohmann::json& additionalData) {
    if (!additionalData.is_object()) return {};
    const auto coins = additionalData.find("coins");
    if (coins == additionalData.end()) return {};
    // The value is read as text whatever its kind, the way the reminder wrote it.
    const std::string text = coins->is_string()
                                 ? coins->get<std::string>()
                                 : coins->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (auto amount = ParseCoins(text)) return {amount, ""};
    // Shortened and stripped of control characters to keep the problem on one log line.
    std::string shown = text.substr(0, 40);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return {std::nullopt, "\"coins\" is not a whole number: \"" + shown + "\""};
}

}  // namespace notifications
