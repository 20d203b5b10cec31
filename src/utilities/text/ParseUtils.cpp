/*
 * Wraps NumberParser for version texts, which throw when malformed, and for single numbers, which
 * fall back to a default value.
 */
#include "utilities/text/ParseUtils.h"

#include <stdexcept>

namespace pindra::utilities::Utils::ParseUtils {
namespace {

// Catches just the two exceptions that stand for bad input; others, such as a failed allocation,
// pass through.
template <class T, class Parse>
T ParseOr(T defaultValue, const Parse& parse) {
    try {
        return parse();
    } catch (const std::invalid_argument&) {
        return defaultValue;
    } catch (const std::overflow_error&) {
        return defaultValue;
    }
}

} // namespace

std::array<int, 3> ParseVersion(std::string version, NumberStyles style, const Culture& culture) {
    std::erase_if(version, [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    const std::size_t dot = version.find('.');
    // This runs before the check for a dot, so a text without digits throws
    // `std::invalid_argument` and "7" gets as far as `std::out_of_range`.
    const int major = NumberParser::ToInt(version.substr(0, dot), style, culture);
    if (dot == std::string::npos)
        throw std::out_of_range("a version needs two numbers");
    const std::string rest = version.substr(dot + 1);
    // "Version 1.2.3" is "1.2.3" by now, the rest is "2.3", and the result is 1, 2, 0.
    return {major, NumberParser::ToInt(rest.substr(0, rest.find('.')), style, culture), 0};
}

float ParseFloat(std::string_view text, NumberStyles style, const Culture& culture, float defaultValue) {
    return ParseOr(defaultValue, [&] { return NumberParser::ToFloat(text, style, culture); });
}

int ParseInt(std::string_view text, NumberStyles style, const Culture& culture, int defaultValue) {
    return ParseOr(defaultValue, [&] { return NumberParser::ToInt(text, style, culture); });
}

} // namespace pindra::utilities::Utils::ParseUtils
