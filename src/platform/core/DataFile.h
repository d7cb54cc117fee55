// Reading the game's data files (planes, levels): JSON with errors that name the file, the record and the
// field, and say what was expected. Every number is read with its valid range and every list with its
// longest length, so a broken or hostile file is one clear error instead of a crash or a silent NaN.
//   sk::DataReader plane = sk::DataReader::Load("assets/planes.json").Array("planes", 16)[3];
//   float turn = plane.Child("flight").Number("turnSpeed", 0, 30);   // throws DataError naming all of that
#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sk {

// Always one line: a control character echoed from the file (a "\n" inside a JSON string, say) is
// shown as a space, so a file cannot forge a second log line.
class DataError : public std::runtime_error {
public:
    explicit DataError(std::string message) : std::runtime_error(OneLine(std::move(message))) {}

private:
    static std::string OneLine(std::string message) {
        for (char& c : message)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
        return message;
    }
};

class DataReader {
public:
    // Larger or deeper files are refused before they are read into memory or walked.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxDepth = 32;

    DataReader(nlohmann::json value, std::string where);
    // Throws DataError when the file cannot be read, is not a regular file, is larger than kMaxFileBytes,
    // nests deeper than kMaxDepth or is not a JSON object.
    static DataReader Load(const std::string& path);

    // `where` plus a name for the record in messages, e.g. "plane 3 'Robin'"; fields are named from here.
    DataReader Named(const std::string& record) const;
    const std::string& Where() const { return where_; }
    bool Has(const std::string& key) const;
    // The member names of this object, sorted; more than maxItems is an error.
    std::vector<std::string> Keys(std::size_t maxItems) const;

    // A finite number from min to max (inclusive); the fallback form is for optional fields.
    float Number(const std::string& key, float min, float max) const;
    float Number(const std::string& key, float min, float max, float fallback) const;
    // A whole number (written without a fraction) from min to max.
    int Integer(const std::string& key, int min, int max) const;
    int Integer(const std::string& key, int min, int max, int fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key) const;
    glm::vec3 Vec3(const std::string& key, float min, float max) const;  // each part from min to max
    glm::vec4 Color(const std::string& key) const;  // [r, g, b] or [r, g, b, a], each 0..1
    DataReader Child(const std::string& key) const;
    std::vector<DataReader> Array(const std::string& key, std::size_t maxItems) const;
    std::vector<std::string> TextArray(const std::string& key, std::size_t maxItems) const;

    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const;

private:
    // Readers share the parsed document and point into it: nothing is copied, however deep it nests.
    DataReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string where,
               std::string path);
    const nlohmann::json& Field(const std::string& key) const;
    const nlohmann::json& List(const std::string& key, std::size_t maxItems, const char* items) const;
    std::string PathOf(const std::string& key) const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* value_;
    std::string where_;
    std::string path_;  // dotted path of this object within the record
};

}  // namespace sk
