// Base64 text to bytes (standard alphabet; '-' and '_' of the URL-safe one also accepted; white space
// ignored; padding optional).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sk {

// Null when the text holds anything else, or stops at an impossible length.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace sk
