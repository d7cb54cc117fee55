// Reading fields of an untrusted JSON object without exceptions: a missing key leaves the target as it
// is; a key of the wrong kind leaves it too and adds a problem naming the key and what was expected.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace hostmsg {

// Messages and feeds are small; anything larger is refused before parsing.
inline constexpr size_t kMaxJsonBytes = size_t(1) << 20;

// Parses without exceptions; fails naming `what` for text that is too large or not JSON.
sk::Result<nlohmann::json> ParseJson(std::string_view text, std::string_view what);

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string record, std::vector<std::string>* problems)
        : object_(object), record_(std::move(record)), problems_(problems) {}

    void Read(const char* key, bool& out) const;
    void Read(const char* key, int& out) const;
    void Read(const char* key, std::string& out) const;
    void Read(const char* key, std::vector<std::string>& out) const;
    // The value under `key` when it is present and of `kind`; null otherwise (a problem when present).
    const nlohmann::json* Get(const char* key, nlohmann::json::value_t kind, const char* expected) const;
    void Problem(const char* key, const std::string& what) const;

private:
    const nlohmann::json& object_;
    std::string record_;
    std::vector<std::string>* problems_;
};

}  // namespace hostmsg
