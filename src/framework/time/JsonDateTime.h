#pragma once

#include "engine/core/DateTime.h"
#include "framework/Basics.h"

#include <boost/describe/class.hpp>

namespace pindra::framework {

// A date-time as earlier releases saved it.
struct JsonDateTime {
    static JsonDateTime From(DateTime time) { return {(time - Epoch()).count()}; }
    DateTime ToDateTime() const { return Epoch() + TimeSpan(value); }

    static DateTime Epoch() { return DateTime::FromUtc({1601, 1, 1}); }

    // Ticks since the epoch.
    std::int64_t value = 0;
};
BOOST_DESCRIBE_STRUCT(JsonDateTime, (), (value))

} // namespace pindra::framework
