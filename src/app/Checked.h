// The one way a number read from a player's text becomes an int or a float: out of range, not whole
// (for an int) or not finite, it is refused instead of converted, since such a conversion is undefined.
#pragma once
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace app {

template <class T>
std::optional<T> Checked(double value) {
    static_assert(std::is_arithmetic_v<T>);
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Both bounds are exact doubles for int; the upper one is compared with < because max + 1 is.
        constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (value != std::trunc(value) || value < low || value >= high) return std::nullopt;
    } else {
        if (std::abs(value) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
    }
    return static_cast<T>(value);
}

}  // namespace app
