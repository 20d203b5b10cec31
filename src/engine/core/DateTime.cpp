/*
 * Converts between ticks, calendar fields and text. An instant is stored as UTC ticks, and the
 * factories and the arithmetic all pass through `FromUtcTicks`, which clamps them to the range.
 * Local time is worked out on demand by adding `LocalOffset`, which asks the C library for the
 * zone's offset at that instant. `Parse` walks its text with a `Scanner`, whose methods consume
 * what they match and stop at the first mismatch.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace pindra::engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan UntilUnixEpoch = chrono::sys_days() - FirstDay;
constexpr TimeSpan OneDay = chrono::days(1);

// A day short of the year 10000, so that it has a four-digit year in every zone.
constexpr std::int64_t MaxTicks = TimeSpan(chrono::sys_days(chrono::year(9999) / 12 / 31) - FirstDay).count();

chrono::year_month_day DayOf(const CalendarTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

// Does not check the fields, and needs a valid month. A day past the end of its month carries
// over: 30 February 2027 counts as 2 March.
std::int64_t TicksOf(const CalendarTime& time) {
    const TimeSpan date = chrono::sys_days(DayOf(time)) - FirstDay;
    return (date + chrono::hours(time.hour) + chrono::minutes(time.minute) + chrono::seconds(time.second)).count();
}

CalendarTime CalendarOf(std::int64_t ticks) {
    const chrono::year_month_day date(FirstDay + chrono::floor<chrono::days>(TimeSpan(ticks)));
    const chrono::hh_mm_ss time(TimeSpan(ticks) % OneDay);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

// Takes the parts of a date-time off the front of a text.
struct Scanner {
    bool Take(char expected) {
        if (!rest.starts_with(expected))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    bool TakeDigits(int count, int& number) {
        for (number = 0; count > 0; --count, rest.remove_prefix(1)) {
            if (rest.empty() || rest[0] < '0' || rest[0] > '9')
                return false;
            number = number * 10 + (rest[0] - '0');
        }
        return true;
    }

    bool TakeCalendar(CalendarTime& time) {
        return TakeDigits(4, time.year) && Take('-') && TakeDigits(2, time.month) && Take('-') &&
               TakeDigits(2, time.day) && Take('T') && TakeDigits(2, time.hour) && Take(':') &&
               TakeDigits(2, time.minute) && Take(':') && TakeDigits(2, time.second) && time.year > 0 &&
               DayOf(time).ok() && time.hour < 24 && time.minute < 60 && time.second < 60;
    }

    bool TakeFraction(std::int64_t& ticks) {
        const std::size_t before = rest.size();
        std::int64_t weight = TimeSpan::period::den;
        for (int digit = 0; TakeDigits(1, digit);) {
            // For ".25" the digits add 2 * 1,000,000 and 5 * 100,000 ticks. From the eighth digit
            // on the weight is 0, so further digits are consumed but add nothing.
            weight /= 10;
            ticks += digit * weight;
        }
        return rest.size() < before;
    }

    bool TakeOffset(TimeSpan& offset) {
        if (Take('Z'))
            return true;
        const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
        int hours = 0, minutes = 0;
        if (sign == 0 || !TakeDigits(2, hours) || !Take(':') || !TakeDigits(2, minutes))
            return false;
        offset = sign * (chrono::hours(hours) + chrono::minutes(minutes));
        return hours < 24 && minutes < 60;
    }

    std::string_view rest;
};

} // namespace

DateTime DateTime::Max() {
    return FromUtcTicks(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromUtcTicks(UntilUnixEpoch.count());
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return time;
}

// Near a change of the clocks, an hour that comes twice is taken the first time and one that is skipped moves forward.
DateTime DateTime::FromLocalTicks(std::int64_t ticks) {
    // Reads the local time as if it were UTC, then tries the offsets in force a day before and a
    // day after. If clocks go from +1 to +2 at 02:00, 02:30 is skipped: the earlier offset gives
    // 01:30 UTC, shown as 03:30, the later one 00:30 UTC, shown as 01:30. Neither matches, so the
    // first is returned.
    const DateTime asUtc = FromUtcTicks(ticks);
    const DateTime byEarlierOffset = asUtc - (asUtc - OneDay).LocalOffset();
    if (byEarlierOffset.LocalTicks() == ticks)
        return byEarlierOffset;
    const DateTime byLaterOffset = asUtc - (asUtc + OneDay).LocalOffset();
    return byLaterOffset.LocalTicks() == ticks ? byLaterOffset : byEarlierOffset;
}

DateTime DateTime::FromLocal(const CalendarTime& time) {
    return FromLocalTicks(TicksOf(time));
}

DateTime DateTime::FromUtc(const CalendarTime& time) {
    return FromUtcTicks(TicksOf(time));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    CalendarTime calendar;
    if (!scanner.TakeCalendar(calendar))
        return std::nullopt;

    std::int64_t ticks = TicksOf(calendar);
    if (scanner.Take('.') && !scanner.TakeFraction(ticks))
        return std::nullopt;
    if (scanner.rest.empty())
        return FromLocalTicks(ticks);

    TimeSpan offset{};
    if (!scanner.TakeOffset(offset) || !scanner.rest.empty())
        return std::nullopt;
    // An offset is ahead of UTC, so it is taken off: 12:00+01:00 is 11:00 UTC.
    return FromUtcTicks(ticks - offset.count());
}

std::int64_t DateTime::LocalTicks() const {
    return _ticks + TimeSpan(LocalOffset()).count();
}

chrono::minutes DateTime::LocalOffset() const {
    // Without an offset on the first day, the zero date-time reads the same in every zone and
    // local ticks cannot become negative.
    if (TimeSpan(_ticks) < OneDay)
        return {};
    const std::time_t unixTime = chrono::floor<chrono::seconds>(TimeSpan(_ticks) - UntilUnixEpoch).count();
    std::tm local{};
    localtime_r(&unixTime, &local);
    return chrono::minutes(local.tm_gmtoff / 60);
}

CalendarTime DateTime::Local() const {
    return CalendarOf(LocalTicks());
}

CalendarTime DateTime::Utc() const {
    return CalendarOf(_ticks);
}

DateTime DateTime::Date() const {
    const std::int64_t local = LocalTicks();
    return FromLocalTicks(local - local % OneDay.count());
}

DateTime DateTime::AddDays(int days) const {
    // The local ticks pass through a `DateTime` only for its clamped addition; `FromLocalTicks`
    // then finds the offset of the new day.
    return FromLocalTicks((FromUtcTicks(LocalTicks()) + chrono::days(days))._ticks);
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString('T');
    if (const std::int64_t fraction = _ticks % TimeSpan::period::den) {
        text += fmt::format(".{:07}", fraction);
        // 2,500,000 ticks print as ".2500000" and are cut to ".25". The fraction is not 0 here, so
        // a digit remains after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    const auto offset = LocalOffset().count();
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::string DateTime::ToString(char separator) const {
    const auto [year, month, day, hour, minute, second] = Local();
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", year, month, day, separator, hour, minute, second);
}

DateTime DateTime::Shifted(WideSpan span) const {
    if (std::isnan(span.count()))
        return *this;
    // Clamping comes before rounding, so that even an infinite span fits the integer. The sum is
    // at most twice `MaxTicks`, about 6.3e18, which 64 bits still hold.
    return FromUtcTicks(_ticks + std::llround(std::clamp<long double>(span.count(), -MaxTicks, MaxTicks)));
}

} // namespace pindra::engine
