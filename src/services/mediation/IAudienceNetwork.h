#pragma once

#include "services/OutsideService.h"

#include <string>
#include <vector>

namespace pindra::services {

// An ad network that must be set up before the mediation starts.
class IAudienceNetwork : public OutsideService<IAudienceNetwork> {
public:
    static std::unique_ptr<IAudienceNetwork> CreateStandIn();

    virtual std::string BuildVersion() const = 0;
    virtual void Initialize() = 0;

    // A country and state of 0 leave it to the network to locate the player.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
};

} // namespace pindra::services
