#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Color.h"

#include <string>
#include <string_view>

// Colours as "RRGGBB" or "RRGGBBAA", without a prefix. Reading throws what `NumberParser` throws.
namespace pindra::utilities::Utils::StringToColorUtils {

// At least two capital digits; a negative value as its two's complement.
std::string DecToHex(int value);
int HexToDec(std::string_view hex);

// 1 is "FF". Throws `std::overflow_error` for a value beyond 32 bits.
std::string Dec01ToHex(float value);
float HexToDec01(std::string_view hex);

std::string GetStringFromColor(float r, float g, float b);
std::string GetStringFromColor(float r, float g, float b, float a);

// Throws `std::out_of_range` for fewer than six characters.
Color GetColorFromString(std::string_view color);

} // namespace pindra::utilities::Utils::StringToColorUtils
