#pragma once

#include "engine/core/Lifetime.h"

namespace pindra::gameplay {

// For as long as it exists, it tells the publisher's analytics which A/B group the player is in. Make it before the
// `RemoteConfigController`, which announces that.
class TelvioManager final : public Trackable {
public:
    TelvioManager();
};

} // namespace pindra::gameplay
