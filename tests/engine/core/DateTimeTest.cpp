/*
 * Checks parsing, writing and arithmetic of DateTime under fixed time zones, and the virtual clock
 * that tests move by hand. A TimeZone object sets the local zone for as long as it lives, so its
 * scope decides how a text without an offset is read and how times are written.
 */
#include "engine/core/WallClock.h"
#include "support/EngineTest.h"
#include "support/TimeZone.h"

#include <limits>

namespace pindra::tests {
namespace {

using DateTimeTest = EngineTest;

DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

TEST_F(DateTimeTest, WritesTheLocalTimeWithItsOffsetAndNoTrailingZeros) {
    const TimeZone zone(TimeZone::CentralEurope);
    // Text without an offset is local time. Fractions are cut to 100 ns, so 199 ns leaves
    // 0.0000001. The skipped 02:30 moves on to 03:30, and the one that comes twice is taken as the
    // first, still in summer time.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-03-01T12:00:00", "2027-03-01T12:00:00+01:00"},
        {"2027-07-01T12:00:10.2500000", "2027-07-01T12:00:10.25+02:00"},
        {"2027-12-31T23:30:00.000000199Z", "2028-01-01T00:30:00.0000001+01:00"},
        {"2028-02-29T00:00:00-03:30", "2028-02-29T04:30:00+01:00"},
        {"2027-03-28T02:30:00", "2027-03-28T03:30:00+02:00"}, // Skipped by summer time.
        {"2027-10-31T02:30:00", "2027-10-31T02:30:00+02:00"}, // Comes twice.
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00+00:00"},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(At(read).ToIsoString(), written);
}

TEST_F(DateTimeTest, ReadsBackAsTheSameInstantInAnotherZone) {
    for (const DateTime time : {WallClock::Now() + TimeSpan(1234567), DateTime(), DateTime::Max()}) {
        // The temporary zone lasts until the end of this statement, so the text is written in
        // Newfoundland and read in Central Europe.
        const std::string text = (TimeZone(TimeZone::Newfoundland), time.ToIsoString());
        const TimeZone zone(TimeZone::CentralEurope);
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
}

TEST_F(DateTimeTest, RefusesWhatIsNoDateTime) {
    for (const char* text : {"", "2027-03-01", "2027-02-29T12:00:00", "2027-03-01T24:00:00", "0000-01-01T00:00:00",
                             "2027-03-01T12:00:00.", "2027-03-01T12:00:00+1", "2027-03-01T12:00:00Zulu"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, MidnightHoldsOnTheDayTheClocksChange) {
    const TimeZone zone(TimeZone::CentralEurope);
    const DateTime today = At("2027-03-28T15:00:00").Date();
    EXPECT_EQ(today.ToIsoString(), "2027-03-28T00:00:00+01:00");
    // The clocks skip an hour that night, so a calendar day is 23 hours long.
    EXPECT_EQ(today.AddDays(1) - today, 23h);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTheRange) {
    const DateTime now = WallClock::Now();
    EXPECT_EQ(now + std::chrono::hours::max(), DateTime::Max());
    // The smallest TimeSpan has no positive counterpart, so subtracting can't be done by negating
    // it and adding.
    EXPECT_EQ(now - TimeSpan::min(), DateTime::Max());
    EXPECT_EQ(now - Seconds(1e300), DateTime());
    EXPECT_EQ(now + Seconds(std::numeric_limits<double>::quiet_NaN()), now);
    EXPECT_EQ(now.AddDays(std::numeric_limits<int>::min()), DateTime());
}

TEST_F(DateTimeTest, TheVirtualClockFollowsFramesMovesAndTimeAway) {
    RunFor(2s);
    WallClock::Move(-1h);
    EXPECT_EQ(WallClock::Now(), At("2027-03-01T11:00:02"));
    PassTimeAway(24h);
    Restart();
    // From 12:00:00 the clock ran 2 seconds and went back an hour; the day away is added to that,
    // and the move outlasts the restart.
    EXPECT_EQ(WallClock::Now(), At("2027-03-02T11:00:02"));
}

} // namespace
} // namespace pindra::tests
