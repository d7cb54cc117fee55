// Reading what a player typed (script lines, the command line) and echoing it back in an error.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A finite number in decimal notation ("12", "-0.5", "1e3"); nothing for "", "nan", "inf", "0x10", "3 km".
std::optional<double> ParseNumber(std::string_view text);
// Digits only, with an optional sign, that fit an int ("600"; not "1e3", "0x10" or "6.0").
std::optional<int> ParseWholeNumber(std::string_view text);
// The text cut to its first `limit` bytes (not inside a UTF-8 letter) and "..." when longer: an error line
// stays one readable line whatever it echoes.
std::string Clip(std::string_view text, size_t limit);
// The text in single quotes, clipped to 80 bytes.
std::string Echo(std::string_view text);

}  // namespace app
