// Date-and-time texts in the invariant culture's two standard forms, for values a store or a service
// keeps as text:
//   general ("G"), local time:          "12/24/2026 18:05:09"
//   universal full ("U"), in UTC:       "Thursday, 24 December 2026 18:05:09"
// Parsing takes exactly that form (surrounding spaces aside) with every field in range, years 1970 to
// 2200, and fails on anything else: the texts come from stores and messages a player or a server may
// have changed.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sk::push {

using TimePoint = std::chrono::system_clock::time_point;

std::string FormatGeneral(TimePoint moment);
std::optional<TimePoint> ParseGeneral(std::string_view text);

std::string FormatUniversalFull(TimePoint moment);
std::optional<TimePoint> ParseUniversalFull(std::string_view text);

}  // namespace sk::push
