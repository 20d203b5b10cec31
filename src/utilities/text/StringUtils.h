#pragma once

#include <string>
#include <string_view>

namespace pindra::utilities::Utils::StringUtils {

// In words from -29 to 31, which covers the days of a month: "Minus first", "Zeroth", "Twenty-first". Others read
// "32-th".
std::string ToOrdinal(int number, bool isFirstUpperCase = true);

// Capitals and digits. Throws `std::invalid_argument` for a negative length.
std::string RandomString(int length);

// The letters of the Russian alphabet, in UTF-8.
bool DoesContainCyrillicSymbols(std::string_view text);

// A comma counts as a decimal point. Throws what `NumberParser` throws.
float StringToFloat(std::string text);

} // namespace pindra::utilities::Utils::StringUtils
