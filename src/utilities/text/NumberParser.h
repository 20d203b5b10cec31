#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pindra::utilities {

// What the text of a number may hold besides digits.
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1 << 0,
    AllowTrailingWhite = 1 << 1,
    AllowLeadingSign = 1 << 2,
    AllowTrailingSign = 1 << 3,
    AllowParentheses = 1 << 4, // They make it negative.
    AllowDecimalPoint = 1 << 5,
    AllowThousands = 1 << 6,
    AllowExponent = 1 << 7,
    AllowCurrencySymbol = 1 << 8,
    AllowHexSpecifier = 1 << 9, // Hexadecimal digits without a prefix, for whole numbers only.

    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return NumberStyles{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

// How a country writes numbers. By default it is the invariant culture, which belongs to none.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string currencySymbol = "¤";

    // Such as "de-DE".
    static Culture Named(const std::string& name);

    // The device's.
    static Culture Current();
};

// These throw `std::invalid_argument` for malformed text and `std::overflow_error` for a number that does not fit.
namespace NumberParser {

int ToInt(std::string_view text, NumberStyles style = NumberStyles::Integer, const Culture& culture = {});
float ToFloat(std::string_view text, NumberStyles style = NumberStyles::Float, const Culture& culture = {});
double ToDouble(std::string_view text, NumberStyles style = NumberStyles::Float, const Culture& culture = {});

} // namespace NumberParser
} // namespace pindra::utilities
