#include "services/mediation/IAudienceNetwork.h"

namespace pindra::services {

namespace {

// The mediation's stand-in serves every ad itself, so there is nothing to set up.
class AudienceNetworkStandIn final : public IAudienceNetwork {
public:
    std::string BuildVersion() const override { return "stand-in"; }
    void Initialize() override {}
    void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}
};

} // namespace

std::unique_ptr<IAudienceNetwork> IAudienceNetwork::CreateStandIn() {
    return std::make_unique<AudienceNetworkStandIn>();
}

} // namespace pindra::services
