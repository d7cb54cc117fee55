/*
 * Decodes Base64 by collecting six-bit values and emitting three bytes for every four symbols,
 * then settles padding and a shorter last group at the end.
 */
#include "platform/render/Base64.h"

namespace sk {
namespace {
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}
bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
}  // namespace

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    // An upper bound that avoids regrowth: 10 characters reserve 9 bytes.
    out.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    int count = 0;    // sextets in `bits`
    int symbols = 0;  // data symbols read
    int padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        const int v = Value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        ++symbols;
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // Padding is optional, but if present it must complete a group of four: "TQ" and "TQ==" pass,
    // "TQ=" fails.
    if (padding > 2 || (padding > 0 && (symbols + padding) % 4 != 0)) return std::nullopt;
    if (count == 1) return std::nullopt;  // six bits cannot make a byte
    // Twelve bits hold one byte and four spare bits: "TQ" gives 19 * 64 + 16 = 1232, and 1232 >> 4
    // is 77, 'M'.
    if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
    // Eighteen bits hold two bytes and two spare bits.
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

}  // namespace sk
