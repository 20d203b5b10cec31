/*
 * Checks the small text helpers against tables of inputs and expected results: countdowns,
 * durations, currency symbols and string comparison.
 */
#include "framework/text/CurrencyCodeMapper.h"
#include "framework/text/StringUtility.h"
#include "framework/text/UIUtility.h"

#include <gtest/gtest.h>

namespace pindra::tests {
namespace {

TEST(TextTest, CountdownsAndDurations) {
    // The countdown drops fractions, stops at zero and shows its two largest units, so 24h 5min
    // reads "1d0h". The duration leaves out units that are zero, giving "1d5m", and has no
    // seconds, so 45 seconds give an empty text.
    const std::tuple<TimeSpan, const char*, const char*> cases[] = {
        {-5s, "00:00", ""}, {45s + 999ms, "00:45", ""},   {59min + 59s, "59:59", "59m"},
        {1h, "1h0m", "1h"}, {24h + 5min, "1d0h", "1d5m"}, {29h + 30min, "1d5h", "1d5h30m"},
    };
    for (const auto& [span, countdown, duration] : cases) {
        EXPECT_EQ(UIUtility::GetTimerText(span, "d", "h", "m"), countdown);
        EXPECT_EQ(UIUtility::GetDurationTextInStore(span, "d", "h", "m"), duration);
    }
}

TEST(TextTest, CurrencySymbols) {
    // Spelling out the first pair fixes the element type for the braced ones after it. A code
    // without a symbol comes back unchanged.
    for (const auto& [code, symbol] : {std::pair("USD", "$"), {"EUR", "€"}, {"GBP", "£"}, {"QQQ", "QQQ"}, {"", ""}})
        EXPECT_EQ(CurrencyCodeMapper::GetSymbol(code), symbol);
}

TEST(TextTest, StringEquality) {
    EXPECT_FALSE(StringUtility::Equals("MainScreen", "mainscreen"));
    EXPECT_TRUE(StringUtility::Equals("MainScreen", "mainscreen", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringUtility::Equals(std::nullopt, std::nullopt));
    // A missing string equals another missing one but not an empty one, whatever the comparison.
    EXPECT_FALSE(StringUtility::Equals(std::nullopt, "", StringComparison::OrdinalIgnoreCase));
}

} // namespace
} // namespace pindra::tests
