#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pindra::utilities::FormatNumbersExtensions {

// One for each power of 1000.
inline constexpr std::array<std::string_view, 7> DefaultSuffixes{"", "K", "M", "B", "T", "Q", "S"};

// "999", "1,9K", "12,3K", "123K": cut off, never rounded, and negative numbers in full. Throws `std::out_of_range`
// when the suffixes run out.
std::string ToCompactString(std::int64_t value, std::span<const std::string_view> suffixes = DefaultSuffixes);

} // namespace pindra::utilities::FormatNumbersExtensions
