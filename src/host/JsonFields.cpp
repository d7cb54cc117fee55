/*
 * Turns JSON text into plain variables and reports trouble as text instead of throwing. ParseJson
 * caps the size and returns a failed Result for bad text; the Read overloads then take fields one
 * at a time. Each goes through Get for presence and type, and writes its target only once the
 * value has passed, so the caller's defaults survive.
 */
#include "host/JsonFields.h"

#include <limits>

namespace hostmsg {

sk::Result<nlohmann::json> ParseJson(std::string_view text, std::string_view what) {
    if (text.size() > kMaxJsonBytes)
        return sk::Fail(std::string(what) + ": " + std::to_string(text.size()) + " bytes, more than " +
                        std::to_string(kMaxJsonBytes));
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return sk::Fail(std::string(what) + ": not JSON");
    return parsed;
}

const nlohmann::json* JsonFields::Get(const char* key, nlohmann::json::value_t kind,
                                      const char* expected) const {
    auto it = object_.find(key);
    // An explicit null counts as a missing key, so neither adds a problem.
    if (it == object_.end() || it->is_null()) return nullptr;
    // The parser stores 5 as unsigned and -5 as signed; is_number_integer accepts both, where
    // comparing type() would reject 5.
    const bool matches =
        kind == nlohmann::json::value_t::number_integer ? it->is_number_integer() : it->type() == kind;
    if (!matches) {
        Problem(key, std::string("expected ") + expected + ", found " + it->type_name());
        return nullptr;
    }
    // Points into the caller's object, so it is valid only while that object lives unchanged.
    return &*it;
}

void JsonFields::Problem(const char* key, const std::string& what) const {
    if (problems_) problems_->push_back(record_ + "." + key + ": " + what);
}

void JsonFields::Read(const char* key, bool& out) const {
    if (auto* v = Get(key, nlohmann::json::value_t::boolean, "true or false")) out = v->get<bool>();
}

void JsonFields::Read(const char* key, int& out) const {
    auto* v = Get(key, nlohmann::json::value_t::number_integer, "a whole number");
    if (!v) return;
    // Unsigned values above the signed range read as unsigned; both are checked against int.
    if (v->is_number_unsigned()) {
        const auto value = v->get<uint64_t>();
        // 3000000000 is above 2147483647, so it falls through to Problem and `out` keeps its
        // value.
        if (value <= uint64_t(std::numeric_limits<int>::max())) {
            out = int(value);
            return;
        }
    } else {
        const auto value = v->get<int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            out = int(value);
            return;
        }
    }
    Problem(key, "a whole number out of range");
}

void JsonFields::Read(const char* key, std::string& out) const {
    if (auto* v = Get(key, nlohmann::json::value_t::string, "a string")) out = v->get<std::string>();
}

void JsonFields::Read(const char* key, std::vector<std::string>& out) const {
    auto* v = Get(key, nlohmann::json::value_t::array, "a list of strings");
    if (!v) return;
    // Gathered aside so that a bad third item does not leave two new strings in `out`; an empty
    // list does replace it.
    std::vector<std::string> items;
    for (const auto& item : *v) {
        if (!item.is_string()) {
            Problem(key, std::string("an item is ") + item.type_name() + ", not a string");
            return;
        }
        items.push_back(item.get<std::string>());
    }
    out = std::move(items);
}

}  // namespace hostmsg
