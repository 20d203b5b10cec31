/*
 * Reads whole and fractional numbers from text by the rules of a style and the symbols of a
 * culture. A public function builds a Reader, which consumes the text from the front: white space,
 * signs and currency, digits, then the same affixes behind them. The digits are rewritten into a
 * plain form for `from_chars`, and whatever is left over at the end makes the text malformed.
 * Decimal values of each type pass through long double and are checked against the target type
 * last.
 */
#include "utilities/text/NumberParser.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace pindra::utilities {
namespace {

using enum NumberStyles;

// When ICU reports a failure the result is the invariant culture. Falling back to the data of
// another locale is a mere warning to ICU and does not count as one.
Culture CultureOf(const icu::Locale& locale) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(locale, status);
    if (U_FAILURE(status))
        return {};
    const auto text = [&](Symbols::ENumberFormatSymbol symbol) {
        std::string utf8;
        return symbols.getSymbol(symbol).toUTF8String(utf8);
    };
    return {text(Symbols::kDecimalSeparatorSymbol), text(Symbols::kGroupingSeparatorSymbol),
            text(Symbols::kMinusSignSymbol), text(Symbols::kCurrencySymbol)};
}

// Reads one number from the front of a text to its end.
class Reader {
public:
    Reader(std::string_view text, NumberStyles style, const Culture& culture)
        : _text(text), _rest(text), _style(style), _culture(culture) {}

    bool Allows(NumberStyles flag) const { return (_style | flag) == _style; }

    // Eight digits fill the sign bit too.
    int Hexadecimal() {
        SkipWhite(AllowLeadingWhite);
        // Nine significant digits overflow 32 bits and throw, while "FFFFFFFF" fits and becomes
        // -1.
        const auto bits = Convert<std::uint32_t>(TakeRun("0123456789abcdefABCDEF"), 16);
        SkipWhite(AllowTrailingWhite);
        Require(_rest.empty());
        return static_cast<int>(bits);
    }

    long double Decimal() {
        SkipWhite(AllowLeadingWhite);
        const bool isBracketed = Take("(", AllowParentheses);
        // The bracket counts as the sign, so "(5)" is -5 and "(-5)" is malformed: its minus is
        // left where a digit must stand.
        _hasSign = _isNegative = isBracketed;
        TakeAffixes(AllowLeadingSign, AllowLeadingWhite);
        const auto magnitude = Convert<long double>(TakeMagnitude(), std::chars_format::general);
        TakeAffixes(AllowTrailingSign, AllowTrailingWhite);
        // A closing bracket without an opening one stays in the text and fails the check for an
        // empty rest.
        Require(!isBracketed || Take(")"));
        SkipWhite(AllowTrailingWhite);
        Require(_rest.empty());
        return _isNegative ? -magnitude : magnitude;
    }

    void Require(bool isWellFormed) const {
        if (!isWellFormed)
            throw std::invalid_argument(fmt::format("\"{}\" is not a number", _text));
    }

    void RequireFit(bool fits) const {
        if (!fits)
            throw std::overflow_error(fmt::format("\"{}\" does not fit its type", _text));
    }

private:
    static constexpr std::string_view Digits = "0123456789";

    // The default flag None passes for every style. An empty token is refused because every text
    // starts with one, and the loop over group separators would not end.
    bool Take(std::string_view token, NumberStyles flag = None) {
        const bool isThere = Allows(flag) && !token.empty() && _rest.starts_with(token);
        _rest.remove_prefix(isThere ? token.size() : 0);
        return isThere;
    }

    std::string_view TakeRun(std::string_view characters) {
        // When all characters match, the search gives npos and the run is the whole rest.
        const std::string_view run = _rest.substr(0, _rest.find_first_not_of(characters));
        _rest.remove_prefix(run.size());
        return run;
    }

    void SkipWhite(NumberStyles flag) {
        if (Allows(flag))
            TakeRun(" \t\n\v\f\r");
    }

    // A sign and a currency symbol in either order, each once in the whole text.
    void TakeAffixes(NumberStyles sign, NumberStyles white) {
        // Two passes allow both orders: "-$5" is done in the first, "$-5" needs the second for its
        // sign. The flags outlast the call, so a sign in front rules out one behind.
        for (int affix = 0; affix < 2; ++affix) {
            // Behind the number, white space may come before an affix, as in "5 -". In front, it
            // may follow the currency symbol but not the sign.
            if (white == AllowTrailingWhite)
                SkipWhite(white);
            if (!_hasSign) {
                // The plain hyphen is tried too, since a culture may have another character for
                // its minus.
                _isNegative = Take(_culture.negativeSign, sign) || Take("-", sign);
                _hasSign = _isNegative || Take("+", sign);
            }
            if (!_hasCurrency && Take(_culture.currencySymbol, AllowCurrencySymbol)) {
                _hasCurrency = true;
                SkipWhite(white);
            }
        }
    }

    // Rewritten as `from_chars` reads it.
    std::string TakeMagnitude() {
        std::string plain(TakeRun(Digits));
        // The size of groups is not checked: "1,2,3" reads as 123. A separator before the first
        // digit is not taken.
        while (!plain.empty() && Take(_culture.groupSeparator, AllowThousands))
            plain += TakeRun(Digits);
        if (Take(_culture.decimalSeparator, AllowDecimalPoint))
            plain.append(".").append(TakeRun(Digits));
        if (Take("e", AllowExponent) || Take("E", AllowExponent)) {
            // A faulty exponent such as "e+-5" or a bare "e" is copied as it is; `from_chars` then
            // stops before it, and Convert rejects the text.
            plain.append("e").append(TakeRun("+-"));
            plain.append(TakeRun(Digits));
        }
        return plain;
    }

    // The format is the base for an integer and the notation for a floating-point value, which
    // picks the overload of `from_chars`.
    template <class T, class Format>
    T Convert(std::string_view plain, Format format) const {
        T value{};
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value, format);
        // Form is judged before range, so a well-formed number that is too large reports an
        // overflow and not bad syntax.
        Require(error != std::errc::invalid_argument && end == plain.data() + plain.size());
        RequireFit(error == std::errc());
        return value;
    }

    std::string_view _text;
    std::string_view _rest;
    NumberStyles _style;
    // Borrowed like the text, so a Reader must not outlive the call that received them.
    const Culture& _culture;
    bool _hasSign = false;
    bool _isNegative = false;
    bool _hasCurrency = false;
};

template <class T>
T ReadDecimal(Reader reader) {
    reader.Require(!reader.Allows(AllowHexSpecifier));
    const long double value = reader.Decimal();
    // This must come before the cast, which is undefined for a value outside the range of an
    // integer type.
    reader.RequireFit(value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max());
    // With a style that allows a decimal point, "5.0" is a valid int, while "5.5" throws
    // `std::overflow_error`.
    reader.RequireFit(std::is_floating_point_v<T> || value == std::trunc(value));
    return static_cast<T>(value);
}

} // namespace

Culture Culture::Named(const std::string& name) {
    return CultureOf(icu::Locale::createCanonical(name.c_str()));
}

Culture Culture::Current() {
    return CultureOf(icu::Locale::getDefault());
}

int NumberParser::ToInt(std::string_view text, NumberStyles style, const Culture& culture) {
    Reader reader(text, style, culture);
    return reader.Allows(AllowHexSpecifier) ? reader.Hexadecimal() : ReadDecimal<int>(reader);
}

float NumberParser::ToFloat(std::string_view text, NumberStyles style, const Culture& culture) {
    return ReadDecimal<float>({text, style, culture});
}

double NumberParser::ToDouble(std::string_view text, NumberStyles style, const Culture& culture) {
    return ReadDecimal<double>({text, style, culture});
}

} // namespace pindra::utilities
