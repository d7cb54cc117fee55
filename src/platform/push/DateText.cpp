/*
 * Converts moments to and from two fixed text forms: a numeric one in the machine's local time
 * zone, and one in UTC with English weekday and month names. Both formatters drop the fraction of
 * a second and print the calendar fields the C library returns. Both parsers trim spaces, then
 * move one cursor through the text in a chain of small readers that stops at the first mismatch.
 * The numbers read are range-checked before the C library turns them into a time, and text that
 * doesn't fit gives an empty optional.
 */
#include "platform/push/DateText.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace sk::push {
namespace {

// Indexed by tm_wday, where 0 is Sunday, so the order must stay.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// Whole seconds: the texts carry no fraction, so a moment and its text read back are the same.
std::time_t Seconds(TimePoint moment) {
    // Floor rounds towards the past even before 1970: half a second before the epoch becomes -1,
    // not 0.
    return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool Number(std::string_view text, size_t& at, int digits, int& value) {
    value = 0;
    // On failure the cursor stays at the offending character and `value` holds a partial number,
    // so callers must give up.
    for (int i = 0; i < digits; ++i, ++at) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

bool Literal(std::string_view text, size_t& at, std::string_view expected) {
    // A mismatch leaves the cursor alone, which lets the month search try name after name at one
    // spot. The cursor never passes the end of the text, so substr can't throw.
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Needs a month from 1 to 12. February has 29 days in 2000 but 28 in 2100.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The system clock counts nanoseconds and ends in 2262; nothing scheduled here lies that far ahead.
constexpr int kLastYear = 2200;

// Checks the fields and fills `tm` for them.
bool Fields(int year, int month, int day, int hour, int minute, int second, std::tm& tm) {
    // The month is checked here, before DaysIn uses it as an index on the next line.
    if (year < 1970 || year > kLastYear || month < 1 || month > 12) return false;
    // Number yields no negatives, so the clock fields need only upper limits. A leap second, 60,
    // is refused.
    if (day < 1 || day > DaysIn(year, month) || hour > 23 || minute > 59 || second > 59) return false;
    tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return true;
}

bool Clock(std::string_view text, size_t& at, int& hour, int& minute, int& second) {
    return Number(text, at, 2, hour) && Literal(text, at, ":") && Number(text, at, 2, minute) &&
           Literal(text, at, ":") && Number(text, at, 2, second);
}

}  // namespace

std::string FormatGeneral(TimePoint moment) {
    const std::time_t seconds = Seconds(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // Month comes first: 03/04/2024 is the 4th of March.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<TimePoint> ParseGeneral(std::string_view raw) {
    const std::string_view text = Trim(raw);
    size_t at = 0;
    int month, day, year, hour, minute, second;
    // The fields are unset until their reader succeeds, so they are used only after the whole
    // chain passes. The final size check refuses trailing characters.
    if (!Number(text, at, 2, month) || !Literal(text, at, "/") || !Number(text, at, 2, day) ||
        !Literal(text, at, "/") || !Number(text, at, 4, year) || !Literal(text, at, " ") ||
        !Clock(text, at, hour, minute, second) || at != text.size())
        return std::nullopt;
    std::tm tm{};
    if (!Fields(year, month, day, hour, minute, second, tm)) return std::nullopt;
    tm.tm_isdst = -1;  // whatever daylight saving the local zone had on that day
    const std::time_t seconds = std::mktime(&tm);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

std::string FormatUniversalFull(TimePoint moment) {
    const std::time_t seconds = Seconds(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d", kWeekdays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<TimePoint> ParseUniversalFull(std::string_view raw) {
    const std::string_view text = Trim(raw);
    size_t at = 0;
    int weekday = -1;
    // No weekday name begins another, so the first match is the only one.
    for (int i = 0; i < 7 && weekday < 0; ++i)
        if (text.substr(0, std::string_view(kWeekdays[i]).size()) == kWeekdays[i]) weekday = i;
    if (weekday < 0) return std::nullopt;
    at = std::string_view(kWeekdays[weekday]).size();
    int day, year, hour, minute, second;
    if (!Literal(text, at, ", ") || !Number(text, at, 2, day) || !Literal(text, at, " ")) return std::nullopt;
    int month = 0;
    // Zero means no month found yet; a match moves the cursor past the name and ends the loop.
    for (int i = 0; i < 12 && month == 0; ++i)
        if (Literal(text, at, kMonths[i])) month = i + 1;
    if (month == 0 || !Literal(text, at, " ") || !Number(text, at, 4, year) || !Literal(text, at, " ") ||
        !Clock(text, at, hour, minute, second) || at != text.size())
        return std::nullopt;
    std::tm tm{};
    if (!Fields(year, month, day, hour, minute, second, tm)) return std::nullopt;
    // Reads the fields as UTC, whatever the local zone.
    const std::time_t seconds = timegm(&tm);
    // The weekday must be the date's own: a text that disagrees with itself was not made by us.
    std::tm check{};
    gmtime_r(&seconds, &check);
    // "Monday, 01 January 1970 00:00:00" gives second 0, a Thursday: 4 against 1, so it is
    // refused.
    if (check.tm_wday != weekday) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace sk::push
