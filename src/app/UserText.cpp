/*
 * Reads numbers that people typed and prepares their text for messages. ParseNumber checks the
 * whole text against a plain decimal form before strtod sees it, and ParseWholeNumber narrows that
 * form to digits before going the same way. Echo quotes a text for an error line after Clip has
 * shortened it.
 */
#include "app/UserText.h"

#include <cctype>
#include <cstdlib>

#include "app/Checked.h"

namespace app {
namespace {

bool Digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// How many digits start text[at...].
size_t Digits(std::string_view text, size_t at) {
    size_t n = 0;
    while (at + n < text.size() && Digit(text[at + n])) ++n;
    return n;
}

// strtod alone would also take "inf", "0x1p3" and leading blanks; a player means none of these.
bool Decimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissa = Digits(text, i);
    i += mantissa;
    if (i < text.size() && text[i] == '.') {
        const size_t fraction = Digits(text, i + 1);
        // Digits on either side of the point are enough: ".5" and "5." pass, "." has none and
        // fails.
        mantissa += fraction;
        i += 1 + fraction;
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponent = Digits(text, i);
        if (exponent == 0) return false;
        i += exponent;
    }
    // Leftovers make it fail: "12abc" stops at 2 of 5 characters.
    return i == text.size();
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    if (!Decimal(text)) return std::nullopt;
    const std::string copy(text);  // strtod needs the terminating zero
    const double value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;  // "1e999"
    return value;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Refuses an empty text and a lone sign; "-12" passes with 2 digits in 3 characters less the
    // sign.
    if (text.size() == sign || Digits(text, sign) != text.size() - sign) return std::nullopt;
    const auto value = ParseNumber(text);
    return value ? Checked<int>(*value) : std::nullopt;
}

std::string Clip(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Backs up while the first byte to be cut continues a UTF-8 character. With a limit of 80 and
    // a two-byte character at 79 and 80, the cut moves to 79 and the character is dropped whole.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string Echo(std::string_view text) {
    std::string quoted = "'";  // built in steps: g++ 12 misreports "'" + Clip(...) as overlapping
    quoted += Clip(text, 80);
    quoted += '\'';
    return quoted;
}

}  // namespace app
