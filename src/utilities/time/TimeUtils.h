#pragma once

#include "engine/core/Basics.h"
#include "engine/core/DateTime.h"

#include <string_view>

// Timestamps count milliseconds.
namespace pindra::utilities::Utils::TimeUtils {

// Since the year 1 began, by the local clock.
double SecondsNow();

// Throws what `NumberParser` throws, and `std::out_of_range` beyond the years 1 to 9999.
DateTime UnixTimestampToDateTime(std::string_view timestamp);

// Rounded down to a whole number.
double ConvertDateTimeToUnixTimestamp(DateTime time);

} // namespace pindra::utilities::Utils::TimeUtils
