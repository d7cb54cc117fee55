// Reading the game's data files (planes, levels): JSON with errors that name the file, the record and the
// field, and say what was expected.
//   sk::DataReader plane = sk::DataReader::Load("assets/planes.json").Array("planes")[3];
//   float turn = plane.Child("flight").Number("turnSpeed");   // throws DataError naming all of that
#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sk {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataReader {
public:
    DataReader(nlohmann::json value, std::string where);
    // Throws DataError when the file cannot be read or is not JSON.
    static DataReader Load(const std::string& path);

    // `where` plus a name for the record in messages, e.g. "plane 'Robin' (3)".
    DataReader Named(const std::string& record) const;
    const std::string& Where() const { return where_; }
    bool Has(const std::string& key) const;

    float Number(const std::string& key) const;
    float Number(const std::string& key, float fallback) const;
    int Integer(const std::string& key) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key) const;
    glm::vec3 Vec3(const std::string& key) const;
    glm::vec4 Color(const std::string& key) const;  // [r, g, b] or [r, g, b, a], each 0..1
    DataReader Child(const std::string& key) const;
    std::vector<DataReader> Array(const std::string& key) const;
    std::vector<std::string> TextArray(const std::string& key) const;

    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const;

private:
    const nlohmann::json& Field(const std::string& key) const;
    nlohmann::json value_;
    std::string where_;
    std::string path_;  // dotted path of this object within the record
};

}  // namespace sk
