/*
 * Rounds numbers and prints them with a fixed count of decimals, where a negative count is taken
 * as 0.
 */
#include "sdk/utility/CSharpUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pindra::sdk::CSharpUtility {

float RoundToDecimal(double value, int decimals) {
    const double factor = std::pow(10.0, std::max(decimals, 0));
    // In the default rounding mode 0.125 with 2 decimals becomes 12.5, then 12, and returns as
    // 0.12.
    return static_cast<float>(std::nearbyint(value * factor) / factor);
}

std::string ToStringInvariant(float value, int decimals, bool round) {
    // The inner braces take the precision from the last argument.
    return fmt::format("{:.{}f}", round ? RoundToDecimal(value, decimals) : value, std::max(decimals, 0));
}

} // namespace pindra::sdk::CSharpUtility
