// Parameter keys and curve names are matched regardless of letter case: game data writes "easetype",
// "easeType" and "EaseType" for the same thing.
#pragma once
#include <cctype>
#include <string>

namespace sk {

inline std::string LowerKey(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace sk
