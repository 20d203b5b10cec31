/*
 * Converts between DateTime and counts of seconds or milliseconds.
 */
#include "utilities/time/TimeUtils.h"

#include "engine/core/WallClock.h"
#include "utilities/text/NumberParser.h"

#include <stdexcept>

namespace pindra::utilities::Utils::TimeUtils {

double SecondsNow() {
    return Seconds(TimeSpan(WallClock::Now().LocalTicks())).count();
}

DateTime UnixTimestampToDateTime(std::string_view timestamp) {
    const std::chrono::duration<double, std::milli> elapsed(
        NumberParser::ToDouble(timestamp, NumberStyles::Float | NumberStyles::AllowThousands, Culture::Current()));
    const DateTime epoch = DateTime::UnixEpoch();
    // Compared as doubles, before the sum, so a huge value is rejected before it becomes a
    // DateTime.
    if (elapsed < DateTime() - epoch || elapsed > DateTime::Max() - epoch)
        throw std::out_of_range("the timestamp " + std::string(timestamp) + " is beyond the calendar");
    return epoch + elapsed;
}

double ConvertDateTimeToUnixTimestamp(DateTime time) {
    // Half a millisecond before the epoch gives -1, where truncation would give 0.
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(time - DateTime::UnixEpoch()).count());
}

} // namespace pindra::utilities::Utils::TimeUtils
