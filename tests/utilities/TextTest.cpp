/*
 * Pins down the helpers for ordinals, parsing, colours, compact numbers, timestamps and emoji by
 * comparing their answers to literal inputs with exact results. Several tests walk a table, so a
 * new case there is one more row. Refused input shows up either as a fallback value or as a
 * particular exception type, and callers can depend on which. The tests hand nothing to each
 * other, but the emoji one reads a header from the source tree, so the sources must be on disk
 * when it runs.
 */
#include "engine/core/Build.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "utilities/text/EmojiStrings.h"
#include "utilities/text/FormatNumbersExtensions.h"
#include "utilities/text/ParseUtils.h"
#include "utilities/text/StringToColorUtils.h"
#include "utilities/text/StringUtils.h"
#include "utilities/time/TimeUtils.h"

#include <climits>
#include <regex>

namespace pindra::tests {
namespace {

using namespace utilities;
using namespace utilities::Utils;
using enum NumberStyles;
using TextTest = EngineTest;

TEST_F(TextTest, Ordinals) {
    // The rows sit on the borders of what is spelled out: 31 and -29 are words, while 32 and -30
    // fall back to digits with "-th". INT_MIN has no positive counterpart in an int, so code that
    // negates first would overflow on it.
    const std::pair<int, const char*> cases[]{{1, "First"},
                                              {12, "Twelfth"},
                                              {20, "Twentieth"},
                                              {21, "Twenty-first"},
                                              {30, "Thirtieth"},
                                              {31, "Thirty-first"},
                                              {32, "32-th"},
                                              {0, "Zeroth"},
                                              {-29, "Minus twenty-ninth"},
                                              {-30, "-30-th"},
                                              {INT_MIN, "-2147483648-th"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringUtils::ToOrdinal(number), text);
    // Passing false drops the capital letter.
    EXPECT_EQ(StringUtils::ToOrdinal(1, false), "first");
}

TEST_F(TextTest, RandomStringsDifferAndKeepToTheAlphabet) {
    // The pattern has to match the whole string, so this checks the length as well as the
    // alphabet.
    EXPECT_THAT(StringUtils::RandomString(1000), testing::MatchesRegex("[A-Z0-9]{1000}"));
    // With 36 characters to draw from, twelve places give about 4.7e18 strings, so two even draws
    // practically never meet by chance.
    EXPECT_NE(StringUtils::RandomString(12), StringUtils::RandomString(12));
    EXPECT_EQ(StringUtils::RandomString(0), "");
    EXPECT_THROW(StringUtils::RandomString(-1), std::invalid_argument);
}

TEST_F(TextTest, FindsEveryRussianLetter) {
    // Ё and ё lie outside the unbroken run from А to я in Unicode, so a plain range check would
    // miss them.
    for (const char* text : {"А", "abc я", "Ё", "ё"})
        EXPECT_TRUE(StringUtils::DoesContainCyrillicSymbols(text)) << text;
    // Despite the method's name, Cyrillic letters that Russian lacks, such as і, do not count. The
    // last text is the first byte of a two-byte UTF-8 sequence with nothing after it, so decoding
    // has to stop at the end.
    for (const char* text : {"", "ëé", "і", "\xd0"})
        EXPECT_FALSE(StringUtils::DoesContainCyrillicSymbols(text)) << text;
}

TEST_F(TextTest, NumbersFollowTheirStyleAndCulture) {
    // Passed as the fallback, so it must differ from every number that a row really parses to;
    // otherwise a refusal would look like a success.
    constexpr float Refused = 77;
    const Culture german = Culture::Named("de-DE");
    // The culture comes last so that rows can leave it out and get a default one. Too small and
    // too large are treated differently: "1e-60" becomes 0, but "1e39", above the largest float of
    // about 3.4e38, is refused. "1,234" needs a style that allows grouping, which Float does not.
    const struct {
        const char* text;
        NumberStyles style;
        float value;
        Culture culture;
    } cases[]{
        {" -1.5e2 ", Float, -150},
        {".5", Float, 0.5f},
        {"1e-60", Float, 0},
        {"1,234.5", Number, 1234.5f},
        {"(¤12)", Any, -12},
        {"12-", Any, -12},
        {"-1.234,5 €", Any, -1234.5f, german},
        {"1,234", Float, Refused},
        {"1.5", Integer, Refused},
        {" 1", None, Refused},
        {"", Any, Refused},
        {".", Any, Refused},
        {"-1-", Any, Refused},
        {"(1", Any, Refused},
        {"1e", Any, Refused},
        {"1 2", Any, Refused},
        {"1e39", Float, Refused},
        {"1e99999", Float, Refused},
    };
    for (const auto& [text, style, value, culture] : cases)
        EXPECT_EQ(ParseUtils::ParseFloat(text, style, culture, Refused), value) << text;

    // No fallback is given here, so a refusal reads as -1, as for 2147483648, one above INT_MAX. A
    // fraction passes only if it is zero: "12.0" gives 12, "12.5" is refused.
    const std::tuple<const char*, NumberStyles, int> whole[]{{"-2147483648", Integer, INT_MIN},
                                                             {"2147483648", Integer, -1},
                                                             {"12.0", Number, 12},
                                                             {"12.5", Number, -1},
                                                             {" ff ", HexNumber, 255}};
    for (const auto& [text, style, value] : whole)
        EXPECT_EQ(ParseUtils::ParseInt(text, style, {}), value) << text;

    // A comma marks decimals here, whereas ParseFloat above took it for grouping in "1,234.5".
    // Text with both marks throws.
    EXPECT_EQ(StringUtils::StringToFloat("3,5"), 3.5f);
    EXPECT_THROW(StringUtils::StringToFloat("1,000.5"), std::invalid_argument);
}

TEST_F(TextTest, AVersionKeepsItsFirstTwoNumbers) {
    // The word in front is skipped and the third number is 0 even when the text has one: "1.2.3"
    // gives 1, 2, 0.
    EXPECT_THAT(ParseUtils::ParseVersion("Version 1.2.3", Integer, {}), ElementsAre(1, 2, 0));
    EXPECT_THAT(ParseUtils::ParseVersion("Build 10.4", Integer, {}), ElementsAre(10, 4, 0));
    // A missing second number and an empty one throw different types.
    EXPECT_THROW(ParseUtils::ParseVersion("3", Integer, {}), std::out_of_range);
    EXPECT_THROW(ParseUtils::ParseVersion("1..2", Integer, {}), std::invalid_argument);
}

TEST_F(TextTest, Colours) {
    using namespace StringToColorUtils;
    // Each row is checked both ways. Short values are padded to two digits, but 4095 keeps its odd
    // three, and -2 goes through its 32-bit two's complement form and back.
    for (const auto& [value, hex] : {std::pair{5, "05"}, {255, "FF"}, {4095, "FFF"}, {-2, "FFFFFFFE"}}) {
        EXPECT_EQ(DecToHex(value), hex);
        EXPECT_EQ(HexToDec(hex), value);
    }
    // Channels are scaled by 255 and rounded, with alpha last: 0.5 gives 127.5, so 128 or "80",
    // and 0.2 gives 51 or "33".
    EXPECT_EQ(GetStringFromColor(1, 0.5f, 0, 0.2f), "FF800033");
    EXPECT_EQ(GetColorFromString("FF8000"), Color::Hex(0xff8000));
    EXPECT_EQ(GetColorFromString("00000080").a, 128 / 255.0f);
    EXPECT_THROW(GetColorFromString("#FF8000"), std::invalid_argument);
    // Five digits leave the last pair one short.
    EXPECT_THROW(GetColorFromString("FF800"), std::out_of_range);
    // This is 2 to the power of 32, one more than 32 bits can hold.
    EXPECT_THROW(HexToDec("100000000"), std::overflow_error);
    EXPECT_THROW(Dec01ToHex(1e30f), std::overflow_error);
}

TEST_F(TextTest, CompactNumbersAreCutOff) {
    // Digits are cut, never rounded, so 1999 is "1,9K" and not "2,0K". The decimal goes once three
    // whole digits stand before it, as in "999K", and -5000 stays unshortened.
    const std::pair<std::int64_t, const char*> cases[]{
        {999, "999"},       {-5000, "-5000"}, {1000, "1,0K"},    {1999, "1,9K"},
        {12345, "12,3K"},   {999999, "999K"}, {2500000, "2,5M"}, {1'000'000'000'000, "1,0T"},
        {INT64_MAX, "9,2S"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatNumbersExtensions::ToCompactString(value), text);

    const std::string_view suffixes[]{"", " thousand"};
    // Each division by a thousand moves one suffix on: 123456 uses the second, and 1000000 would
    // need a third, which this list lacks.
    EXPECT_EQ(FormatNumbersExtensions::ToCompactString(123456, suffixes), "123 thousand");
    EXPECT_THROW(FormatNumbersExtensions::ToCompactString(1000000, suffixes), std::out_of_range);
}

TEST_F(TextTest, TimestampsCountMilliseconds) {
    EXPECT_EQ(TimeUtils::UnixTimestampToDateTime("1500"), DateTime::Parse("1970-01-01T00:00:01.5Z"));
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUnixTimestamp(DateTime::UnixEpoch() + 1500900us), 1500);
    // Rounding goes down, not towards zero: 0.1 ms before the epoch is -1, where a plain integer
    // cast would give 0.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUnixTimestamp(DateTime::UnixEpoch() - 100us), -1);
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime("soon"), std::invalid_argument);
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime("1e18"), std::out_of_range);
    // Holds only while the clock that the test runs under stands exactly twelve hours into a day,
    // since the comparison allows no tolerance.
    EXPECT_EQ(std::fmod(TimeUtils::SecondsNow(), 86400), 12 * 3600);
}

TEST_F(TextTest, UnicodeKnowsEveryEmoji) {
    using namespace EmojiStrings;
    const std::pair<Emoji, const char*> cases[]{{Hash, "#"},
                                                {Registered, "\u00AE"},
                                                {Sunny, "\u2600"},
                                                {Robot_Face, "\U0001F916"},
                                                {Uk, "\U0001F1EC \U0001F1E7"},
                                                {BodyBuilder, "\U0001F3CB\uFE0F"}};
    for (const auto& [emoji, text] : cases)
        EXPECT_EQ(emoji.Text(), text);

    // Constants cannot be listed, but their header can be read.
    const std::string header =
        Files::Read(std::filesystem::path(Build::SourceDirectory()) / "src/utilities/text/EmojiStrings.h").value();
    // Takes quoted text without lower-case letters, which passes over include paths such as
    // "engine/core/Build.h"; barring line breaks keeps a match from running from one line's
    // closing quote to the next line's opening one.
    const std::regex quoted("\"([^\"a-z\n]+)\"");
    std::set<std::string> texts;
    for (std::sregex_iterator match(header.begin(), header.end(), quoted), end; match != end; ++match)
        texts.insert(Emoji(match->str(1)));
    // The set merges equal texts, so 848 matches with one pair alike leave 847. Adding a constant
    // means raising the 848.
    EXPECT_EQ(texts.size(), 848 - 1) << "only Muscle and FlexedArm are the same";
}

} // namespace
} // namespace pindra::tests
