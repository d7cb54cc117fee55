/*
 * Loads a JSON file whole and hands out typed, range-checked values, throwing DataError at the
 * first one that does not fit. Load limits the size while reading and the depth while parsing. The
 * readers made by Named, Child and Array then share that one parsed document, each pointing at its
 * own value and carrying the path that messages show. The typed getters reach a value through
 * Field, which refuses a missing key, and check its kind and range before converting it.
 */
#include "platform/core/DataFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace sk {
namespace {

std::string ReadBounded(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw DataError(path + ": cannot read the file");
    // A pipe or a device would block the reader or never end.
    if (!std::filesystem::is_regular_file(status)) throw DataError(path + ": not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot read the file");
    // In pieces, so a small file costs a small buffer, not one the size of the limit.
    std::string text;
    char piece[64 * 1024];
    // The last piece usually comes up short, which fails the stream, yet gcount still holds its
    // bytes. A file of 100000 bytes arrives as 65536 and 34464; the read after that gets 0 and
    // ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        // Checked after each piece, so the text passes the limit by at most one piece before it is
        // refused.
        if (text.size() > DataReader::kMaxFileBytes)
            throw DataError(fmt::format("{}: larger than {} bytes", path, DataReader::kMaxFileBytes));
    }
    // A normal end sets eofbit and failbit only; badbit means the reading itself broke off, and a
    // partial text must not be parsed.
    if (in.bad()) throw DataError(path + ": cannot read the file");
    return text;
}

// Formatted in the field's own type, so a limit of 0.01 reads as 0.01.
template <class T>
std::string Between(T min, T max) {
    return fmt::format("from {} to {}", min, max);
}

}  // namespace

// value_ points into document_, so document_ has to stay declared before it: members are
// initialised in the order of declaration.
DataReader::DataReader(nlohmann::json value, std::string where)
    : document_(std::make_shared<const nlohmann::json>(std::move(value))),
      value_(document_.get()),
      where_(std::move(where)) {}

// `value` must lie inside `document`: value_ is a plain pointer, and the shared document is what
// keeps its target alive.
DataReader::DataReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value,
                       std::string where, std::string path)
    : document_(std::move(document)), value_(&value), where_(std::move(where)), path_(std::move(path)) {}

DataReader DataReader::Load(const std::string& path) {
    const std::string text = ReadBounded(path);
    // The parser itself keeps its own stack, but everything that walks the result (copies, comparisons,
    // dumps) recurses: the depth is refused while parsing, before any of that can run.
    const nlohmann::json::parser_callback_t limitDepth =
        [&path](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start;
            // The outermost object opens at depth 0, so depths 0 to 31 pass and a 33rd level is
            // refused.
            if (opens && depth >= kMaxDepth)
                throw DataError(fmt::format("{}: nested deeper than {} levels", path, kMaxDepth));
            return true;
        };
    // With exceptions off a syntax error comes back as a discarded value, tested next; the
    // DataError thrown by limitDepth still passes through.
    nlohmann::json value = nlohmann::json::parse(text, limitDepth, false);
    if (value.is_discarded()) throw DataError(path + ": not valid JSON");
    if (!value.is_object()) throw DataError(path + ": expected a JSON object at the top");
    return DataReader(std::move(value), path);
}

// The path starts empty again: for 'a.json' and record 'plane 3', a bad 'turn' reads "a.json:
// plane 3: field 'turn': expected ...".
DataReader DataReader::Named(const std::string& record) const {
    return DataReader(document_, *value_, where_ + ": " + record, "");
}

// A key set to null counts as present, so the getters with a fallback report it instead of using
// the fallback.
bool DataReader::Has(const std::string& key) const {
    return value_->is_object() && value_->contains(key);
}

// An empty key means this object itself. Path 'flight' and key 'turn' give 'flight.turn'.
std::string DataReader::PathOf(const std::string& key) const {
    return key.empty() ? path_ : path_.empty() ? key : path_ + "." + key;
}

void DataReader::Fail(const std::string& key, const std::string& expected) const {
    throw DataError(where_ + ": field '" + PathOf(key) + "': expected " + expected);
}

const nlohmann::json& DataReader::Field(const std::string& key) const {
    if (!Has(key)) Fail(key, "a value (it is missing)");
    return value_->at(key);
}

float DataReader::Number(const std::string& key, float min, float max) const {
    const auto& v = Field(key);
    // Compared as double before narrowing: 1e300 must be refused, not turned into an infinite float.
    const double number = v.is_number() ? v.get<double>() : NAN;
    // A value that is no number arrives as NAN and fails here like one out of range, so both give
    // the same message.
    if (!std::isfinite(number) || number < min || number > max) Fail(key, "a number " + Between(min, max));
    return static_cast<float>(number);
}

float DataReader::Number(const std::string& key, float min, float max, float fallback) const {
    return Has(key) ? Number(key, min, max) : fallback;
}

// The parser stores 3.0 as floating point, so it is refused just like 3.5.
int DataReader::Integer(const std::string& key, int min, int max) const {
    const auto& v = Field(key);
    // A fraction is refused rather than cut off; an unsigned number past int64 is past any int too.
    const bool fits = v.is_number_integer() &&
                      !(v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t{INT64_MAX});
    // The 0 only fills the gap when the value does not fit; !fits then fails the next test, so it
    // is not returned.
    const std::int64_t number = fits ? v.get<std::int64_t>() : 0;
    if (!fits || number < min || number > max) Fail(key, "a whole number " + Between(min, max));
    return static_cast<int>(number);
}

int DataReader::Integer(const std::string& key, int min, int max, int fallback) const {
    return Has(key) ? Integer(key, min, max) : fallback;
}

// Only an absent key gives the fallback; a value of another kind, such as 0 or "true", is an
// error.
bool DataReader::Bool(const std::string& key, bool fallback) const {
    if (!Has(key)) return fallback;
    const auto& v = Field(key);
    if (!v.is_boolean()) Fail(key, "true or false");
    return v.get<bool>();
}

std::string DataReader::Text(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_string()) Fail(key, "a text");
    return v.get<std::string>();
}

glm::vec3 DataReader::Vec3(const std::string& key, float min, float max) const {
    const auto& v = Field(key);
    const std::string expected = "three numbers [x, y, z], each " + Between(min, max);
    if (!v.is_array() || v.size() != 3) Fail(key, expected);
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        const double part = v[i].is_number() ? v[i].get<double>() : NAN;
        if (!std::isfinite(part) || part < min || part > max) Fail(key, expected);
        result[i] = static_cast<float>(part);
    }
    return result;
}

glm::vec4 DataReader::Color(const std::string& key) const {
    const auto& v = Field(key);
    const char* expected = "a colour [r, g, b] or [r, g, b, a] with each part from 0 to 1";
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) Fail(key, expected);
    // Starting from ones leaves alpha at 1 when only three parts are given.
    glm::vec4 c(1.0f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double part = v[i].is_number() ? v[i].get<double>() : NAN;
        // Written as a negated range because NAN fails both comparisons and so is refused too.
        if (!(part >= 0.0 && part <= 1.0)) Fail(key, expected);
        c[static_cast<int>(i)] = static_cast<float>(part);
    }
    return c;
}

DataReader DataReader::Child(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_object()) Fail(key, "an object");
    return DataReader(document_, v, where_, PathOf(key));
}

// Returns a reference into the shared document. The count is checked here, before Array or
// TextArray builds anything from the list.
const nlohmann::json& DataReader::List(const std::string& key, std::size_t maxItems,
                                       const char* items) const {
    const auto& v = Field(key);
    const std::string expected = fmt::format("a list of at most {} {}", maxItems, items);
    if (!v.is_array()) Fail(key, expected);
    if (v.size() > maxItems) Fail(key, fmt::format("{} (found {})", expected, v.size()));
    return v;
}

std::vector<DataReader> DataReader::Array(const std::string& key, std::size_t maxItems) const {
    const auto& v = List(key, maxItems, "objects");
    std::vector<DataReader> items;
    items.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        DataReader item(document_, v[i], where_, PathOf(key) + "[" + std::to_string(i) + "]");
        // The empty key makes the message name the item, for example 'planes[3]', rather than the
        // whole list.
        if (!v[i].is_object()) item.Fail("", "an object");
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> DataReader::Keys(std::size_t maxItems) const {
    if (value_->size() > maxItems)
        throw DataError(
            fmt::format("{}: expected at most {} entries, found {}", where_, maxItems, value_->size()));
    std::vector<std::string> keys;
    // The names come out sorted because nlohmann::json keeps an object's members in a std::map.
    for (const auto& [key, value] : value_->items()) keys.push_back(key);
    return keys;
}

std::vector<std::string> DataReader::TextArray(const std::string& key, std::size_t maxItems) const {
    const auto& v = List(key, maxItems, "texts");
    std::vector<std::string> items;
    for (const auto& e : v) {
        if (!e.is_string()) Fail(key, fmt::format("a list of at most {} texts", maxItems));
        items.push_back(e.get<std::string>());
    }
    return items;
}

}  // namespace sk
