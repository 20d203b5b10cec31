#pragma once

#include "engine/core/DateTime.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::framework {

// The clock from which every saved time is taken.
class IDateTimeService : public IService {
public:
    virtual DateTime Now() const = 0;

    // The local midnight that began this day.
    virtual DateTime Today() const = 0;
};

} // namespace pindra::framework
