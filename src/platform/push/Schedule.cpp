/*
 * Converts the list of waiting notifications to and from the JSON text kept in the settings store.
 * Reading checks the entries one at a time, so one broken entry costs only itself, while a text
 * that is not a list yields an empty schedule. Writing uses the same field names and date form
 * that reading expects, so the two must change together.
 */
#include "platform/push/Schedule.h"

#include "platform/core/Log.h"

namespace sk::push {
namespace {

void Complain(int* problems, const std::string& what) {
    log::Warn("stored notification schedule: {}", what);
    if (problems) ++*problems;
}

}  // namespace

std::string Scheduled::Body() const {
    if (!contents.is_object()) return "";
    if (auto en = contents.find("en"); en != contents.end() && en->is_string()) return en->get<std::string>();
    // JSON objects iterate in key order here, not in the poster's order: with "fr" and "de" the
    // text under "de" is used. Stored contents may hold values that are not text, and these are
    // passed over.
    for (const auto& text : contents)
        if (text.is_string()) return text.get<std::string>();
    return "";
}

// The date form has whole seconds, so a fraction in sendAt does not survive storing.
nlohmann::json Scheduled::ToJson() const {
    return {{"id", id}, {"send_after", FormatUniversalFull(sendAt)}, {"contents", contents}, {"data", data}};
}

std::vector<Scheduled> ParseSchedule(std::string_view text, int* problems) {
    std::vector<Scheduled> schedule;
    if (text.empty()) return schedule;
    // The false argument turns parse exceptions off; a failed parse gives a discarded value, which
    // is not an array and so is caught below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        Complain(problems, "not a JSON list; starting without it");
        return schedule;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) {
            Complain(problems, where + " is not an object");
            continue;
        }
        const auto id = entry.find("id");
        const auto sendAfter = entry.find("send_after");
        const auto contents = entry.find("contents");
        if (id == entry.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
            Complain(problems, where + ": \"id\" is not a text");
            continue;
        }
        // A missing field, a value that is not text and an unreadable date all end as an empty
        // optional, handled once below.
        const auto moment = sendAfter != entry.end() && sendAfter->is_string()
                                ? ParseUniversalFull(sendAfter->get_ref<const std::string&>())
                                : std::nullopt;
        if (!moment) {
            Complain(problems, where + ": \"send_after\" is not a date and time");
            continue;
        }
        if (contents == entry.end() || !contents->is_object()) {
            Complain(problems, where + ": \"contents\" is not an object");
            continue;
        }
        Scheduled scheduled{id->get<std::string>(), *moment, *contents, nlohmann::json::object()};
        // Unusable "data" does not cost the entry: it keeps the empty object and no problem is
        // counted.
        if (const auto data = entry.find("data"); data != entry.end() && data->is_object())
            scheduled.data = *data;
        schedule.push_back(std::move(scheduled));
    }
    return schedule;
}

std::string WriteSchedule(const std::vector<Scheduled>& schedule) {
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& entry : schedule) list.push_back(entry.ToJson());
    // Stored texts came from posters: keep what is not UTF-8 readable rather than fail the write.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sk::push
