/*
 * Converts a by-name call's argument to the type its method takes: 1.5f becomes "1.500000", "2.5x"
 * becomes 2.5, and no argument gives empty text or 0.
 */
#include "platform/core/MethodTable.h"

#include <cstdlib>
#include <string>

namespace sk {

std::string MethodTable::AsText(const MethodArg& a) {
    if (const auto* s = std::get_if<std::string>(&a)) return *s;
    if (const auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return "";
}

float MethodTable::AsFloat(const MethodArg& a) {
    if (const auto* f = std::get_if<float>(&a)) return *f;
    if (const auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
    return 0.0f;
}

}  // namespace sk
