#pragma once

#include "utilities/text/NumberParser.h"

#include <array>

namespace pindra::utilities::Utils::ParseUtils {

// The first two numbers of a text such as "Version 1.2.3", and a 0: a third is not read. Throws `std::out_of_range`
// with fewer than two, and what `NumberParser` throws.
std::array<int, 3> ParseVersion(std::string version, NumberStyles style, const Culture& culture);

float ParseFloat(std::string_view text, NumberStyles style, const Culture& culture, float defaultValue);
int ParseInt(std::string_view text, NumberStyles style, const Culture& culture, int defaultValue = -1);

} // namespace pindra::utilities::Utils::ParseUtils
