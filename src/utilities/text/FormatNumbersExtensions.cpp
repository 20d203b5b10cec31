/*
 * Shortens a number by cutting its decimal text instead of dividing, so nothing is rounded on the
 * way.
 */
#include "utilities/text/FormatNumbersExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pindra::utilities {

std::string FormatNumbersExtensions::ToCompactString(std::int64_t value, std::span<const std::string_view> suffixes) {
    std::string digits = std::to_string(value);
    if (value < 1000)
        return digits;

    // For 12345 the five digits give a power of 1 and 2 leading digits, hence "12,3K".
    const std::size_t power = (digits.size() - 1) / 3, leading = digits.size() - power * 3;
    if (power >= suffixes.size())
        throw std::out_of_range(fmt::format("there is no suffix for {}", value));
    if (leading == 3)
        return fmt::format("{}{}", digits.substr(0, leading), suffixes[power]);
    return fmt::format("{},{}{}", digits.substr(0, leading), digits[leading], suffixes[power]);
}

} // namespace pindra::utilities
