#pragma once

#include "engine/core/DateTime.h"
#include "framework/Basics.h"

#include <optional>

namespace pindra::framework {

// A feature with a countdown to show.
class IExpireTimeProvider {
public:
    virtual ~IExpireTimeProvider() = default;

    // The time left, for as long as the feature wants it shown.
    virtual std::optional<TimeSpan> TryGetActiveExpireTime() const = 0;
};

} // namespace pindra::framework
