#pragma once

#include "engine/core/Basics.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pindra::engine {

// Counts ticks of 100 ns. It converts to `Seconds` by itself.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// What a calendar and a clock show.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

// An instant between the years 1 and 9999. It has no time zone of its own: it is shown in the device's, or in UTC, and
// comparisons and differences hold across zones and summer time. Arithmetic stops at the ends of the range.
class DateTime {
public:
    // The zero date-time, earlier than any other. It reads 0001-01-01 00:00 in every zone.
    constexpr DateTime() = default;

    static DateTime Max();
    static DateTime UnixEpoch();

    // Ticks count from 0001-01-01 00:00.
    static DateTime FromUtcTicks(std::int64_t ticks);
    static DateTime FromLocalTicks(std::int64_t ticks);
    static DateTime FromLocal(const CalendarTime& time);
    static DateTime FromUtc(const CalendarTime& time);

    // "2027-03-01T12:00:00", then optionally a fraction, and "Z" or an offset. With neither it is a local time.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UtcTicks() const { return _ticks; }
    std::int64_t LocalTicks() const;
    std::chrono::minutes LocalOffset() const;
    CalendarTime Local() const;
    CalendarTime Utc() const;

    // The local midnight that began this day.
    DateTime Date() const;

    // The same local time of day on another day, however long the days between are.
    DateTime AddDays(int days) const;

    // "2027-03-01T12:00:00.25+01:00": local, and exact. The fraction has no trailing zeros.
    std::string ToIsoString() const;

    // "2027-03-01 12:00:00": local, in whole seconds.
    std::string ToString(char separator = ' ') const;

    template <class Rep, class Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const {
        return Shifted(WideSpan(span));
    }

    template <class Rep, class Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const {
        return Shifted(-WideSpan(span));
    }

    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    // Holds any duration without overflow.
    using WideSpan = std::chrono::duration<long double, TimeSpan::period>;

    DateTime Shifted(WideSpan span) const;

    std::int64_t _ticks = 0;
};

} // namespace pindra::engine
