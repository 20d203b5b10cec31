/*
 * Converts colour channels between the range 0 to 1 and pairs of hexadecimal digits, and joins or
 * splits the pairs for whole colours.
 */
#include "utilities/text/StringToColorUtils.h"

#include "utilities/text/NumberParser.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace pindra::utilities::Utils::StringToColorUtils {

std::string DecToHex(int value) {
    return fmt::format("{:02X}", static_cast<std::uint32_t>(value));
}

int HexToDec(std::string_view hex) {
    // The style has no flag for white space, so " F" is malformed.
    return NumberParser::ToInt(hex, NumberStyles::AllowHexSpecifier);
}

std::string Dec01ToHex(float value) {
    // Halves go to the even neighbour in the default rounding mode: 0.5 gives 127.5, then 128,
    // "80".
    const float rounded = std::rint(value * 255);
    // Written as a negation so that NaN, for which the comparison is false, throws as well instead
    // of reaching the cast.
    if (!(std::abs(rounded) < 0x1p31f))
        throw std::overflow_error(fmt::format("{} is no colour channel", value));
    return DecToHex(static_cast<int>(rounded));
}

float HexToDec01(std::string_view hex) {
    return static_cast<float>(HexToDec(hex)) / 255;
}

std::string GetStringFromColor(float r, float g, float b) {
    return Dec01ToHex(r) + Dec01ToHex(g) + Dec01ToHex(b);
}

std::string GetStringFromColor(float r, float g, float b, float a) {
    return GetStringFromColor(r, g, b) + Dec01ToHex(a);
}

Color GetColorFromString(std::string_view color) {
    if (color.size() < 6)
        throw std::out_of_range(fmt::format("\"{}\" is too short for a colour", color));
    const auto channel = [&](std::size_t index) { return HexToDec01(color.substr(index * 2, 2)); };
    // With seven characters the last is ignored and alpha is 1; characters after the eighth are
    // not read either.
    return {channel(0), channel(1), channel(2), color.size() >= 8 ? channel(3) : 1};
}

} // namespace pindra::utilities::Utils::StringToColorUtils
