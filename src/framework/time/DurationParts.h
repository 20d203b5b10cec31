#pragma once

#include "engine/core/DateTime.h"
#include "framework/Basics.h"

#include <algorithm>

namespace pindra::framework {

// A span as a countdown shows it: the fraction of a second is dropped, and a negative span reads as zero.
struct DurationParts {
    static DurationParts Of(TimeSpan span) {
        const std::int64_t total = std::max(std::chrono::floor<std::chrono::seconds>(span), 0s).count();
        return {int(total / 86400), int(total / 3600 % 24), int(total / 60 % 60), int(total % 60)};
    }

    // The time left as a countdown reads it: a second that has begun counts whole, so that the countdown reads zero
    // only once the time is up, which is the moment whatever it counts down to happens.
    static TimeSpan LeftToShow(TimeSpan left) { return std::chrono::ceil<std::chrono::seconds>(left); }

    bool operator==(const DurationParts&) const = default;

    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

} // namespace pindra::framework
