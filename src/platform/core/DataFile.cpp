#include "platform/core/DataFile.h"

#include <fstream>
#include <sstream>

namespace sk {

DataReader::DataReader(nlohmann::json value, std::string where) : value_(std::move(value)), where_(std::move(where)) {}

DataReader DataReader::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path + ": cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) throw DataError(path + ": not valid JSON");
    if (!value.is_object()) throw DataError(path + ": expected a JSON object at the top");
    return DataReader(std::move(value), path);
}

DataReader DataReader::Named(const std::string& record) const {
    DataReader named(value_, where_ + ": " + record);
    return named;
}

bool DataReader::Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

void DataReader::Fail(const std::string& key, const std::string& expected) const {
    const std::string field = key.empty() ? path_ : path_.empty() ? key : path_ + "." + key;
    throw DataError(where_ + ": field '" + field + "': expected " + expected);
}

const nlohmann::json& DataReader::Field(const std::string& key) const {
    if (!Has(key)) Fail(key, "a value (it is missing)");
    return value_.at(key);
}

float DataReader::Number(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_number()) Fail(key, "a number");
    return v.get<float>();
}

float DataReader::Number(const std::string& key, float fallback) const { return Has(key) ? Number(key) : fallback; }

int DataReader::Integer(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_number_integer()) Fail(key, "a whole number");
    return v.get<int>();
}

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

glm::vec3 DataReader::Vec3(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        Fail(key, "three numbers [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

glm::vec4 DataReader::Color(const std::string& key) const {
    const auto& v = Field(key);
    const bool shaped = v.is_array() && (v.size() == 3 || v.size() == 4);
    glm::vec4 c(1.0f);
    for (size_t i = 0; shaped && i < v.size(); ++i) {
        if (!v[i].is_number() || v[i].get<float>() < 0.0f || v[i].get<float>() > 1.0f)
            Fail(key, "a colour [r, g, b] or [r, g, b, a] with each part from 0 to 1");
        c[static_cast<int>(i)] = v[i].get<float>();
    }
    if (!shaped) Fail(key, "a colour [r, g, b] or [r, g, b, a] with each part from 0 to 1");
    return c;
}

DataReader DataReader::Child(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_object()) Fail(key, "an object");
    DataReader child(v, where_);
    child.path_ = path_.empty() ? key : path_ + "." + key;
    return child;
}

std::vector<DataReader> DataReader::Array(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_array()) Fail(key, "a list");
    std::vector<DataReader> items;
    for (size_t i = 0; i < v.size(); ++i) {
        DataReader item(v[i], where_);
        item.path_ = (path_.empty() ? key : path_ + "." + key) + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) item.Fail("", "an object");
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> DataReader::TextArray(const std::string& key) const {
    const auto& v = Field(key);
    if (!v.is_array()) Fail(key, "a list of texts");
    std::vector<std::string> items;
    for (const auto& e : v) {
        if (!e.is_string()) Fail(key, "a list of texts");
        items.push_back(e.get<std::string>());
    }
    return items;
}

}  // namespace sk
