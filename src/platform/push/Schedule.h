// The posted notifications still waiting for their send moment, as kept in the settings store (one JSON
// text under kScheduleKey), so a schedule outlives the run that made it.
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/push/DateText.h"

namespace sk::push {

inline constexpr const char* kScheduleKey = "push.schedule";

struct Scheduled {
    std::string id;
    TimePoint sendAt;
    nlohmann::json contents;  // language code -> text
    nlohmann::json data;      // the poster's own values, an object (empty when it gave none)

    // The text to show: the English one, else the first text there is.
    std::string Body() const;
    nlohmann::json ToJson() const;
};

// Reads a stored schedule. The text is untrusted: a broken list reads as empty and a broken entry is
// left out, each with one log line (`problems` counts them when given).
std::vector<Scheduled> ParseSchedule(std::string_view text, int* problems = nullptr);
std::string WriteSchedule(const std::vector<Scheduled>& schedule);

}  // namespace sk::push
