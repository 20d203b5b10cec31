/*
 * Answers the economy's questions about date and time from the wall clock, with no state kept
 * between calls.
 */
#pragma once

#include "engine/core/WallClock.h"
#include "framework/time/IDateTimeService.h"

namespace pindra::economy {

class DateTimeServiceLocal final : public Trackable, public IDateTimeService {
public:
    DateTime Now() const override { return WallClock::Now(); }
    DateTime Today() const override { return Now().Date(); }
};

} // namespace pindra::economy
