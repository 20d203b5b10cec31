/*
 * Holds unrelated helpers for text: ordinals in words, random strings, a test for Russian letters
 * and a lenient reading of floats. They share no state of their own.
 */
#include "utilities/text/StringUtils.h"

#include "engine/core/Basics.h"
#include "engine/core/Random.h"
#include "utilities/text/NumberParser.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pindra::utilities::Utils::StringUtils {
namespace {

// Takes 0 to 31, which ToOrdinal ensures before the call; the table is indexed without a check.
std::string OrdinalWord(int number) {
    static constexpr std::array Words{"zeroth",     "first",      "second",     "third",     "fourth",    "fifth",
                                      "sixth",      "seventh",    "eighth",     "ninth",     "tenth",     "eleventh",
                                      "twelfth",    "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
                                      "eighteenth", "nineteenth", "twentieth"};
    if (number <= 20)
        return Words[number];
    // The rule below would make this "thirty-zeroth". It turns 21 into "twenty-first" and 31 into
    // "thirty-first".
    if (number == 30)
        return "thirtieth";
    return fmt::format("{}-{}", number < 30 ? "twenty" : "thirty", Words[number % 10]);
}

} // namespace

std::string ToOrdinal(int number, bool isFirstUpperCase) {
    if (number < -29 || number > 31)
        return fmt::format("{}-th", number);
    std::string text = number < 0 ? "minus " + OrdinalWord(-number) : OrdinalWord(number);
    // Each result begins with a small ASCII letter, be it the word itself or "minus", so shifting
    // one byte is enough.
    if (isFirstUpperCase)
        text[0] += 'A' - 'a';
    return text;
}

std::string RandomString(int length) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (length < 0)
        throw std::invalid_argument("a text cannot have a negative length");
    RandomGenerator generator(Random::Next());
    std::string text(length, ' ');
    // The index relies on Range staying below its upper bound.
    std::ranges::generate(text, [&] { return Alphabet[generator.Range(0, static_cast<int>(Alphabet.size()))]; });
    return text;
}

bool DoesContainCyrillicSymbols(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The range from А to я is contiguous in Unicode, but Ё and ё lie outside it. Looking at
    // single UTF-16 units is enough, as surrogates match none of these.
    return std::any_of(units.getBuffer(), units.getBuffer() + units.length(),
                       [](char16_t unit) { return (unit >= u'А' && unit <= u'я') || unit == u'Ё' || unit == u'ё'; });
}

float StringToFloat(std::string text) {
    // "1,5" becomes 1.5, but "1,234.5" turns into "1.234.5", which is malformed.
    std::ranges::replace(text, ',', '.');
    return NumberParser::ToFloat(text, NumberStyles::Any);
}

} // namespace pindra::utilities::Utils::StringUtils
