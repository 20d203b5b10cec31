/*
 * Answers bid requests on the next frame with a bid or an error, as the configured behaviour and
 * the network decide. No answer depends on `Initialize` having been called.
 */
#include "engine/async/Wait.h"
#include "services/Network.h"
#include "services/StandInBehaviour.h"
#include "services/bidding/IHeaderBidding.h"

#include <optional>

namespace pindra::services {

namespace {

class HeaderBiddingStandIn final : public IHeaderBidding {
public:
    // The stored options double as the initialized flag, so even default options count as
    // initialized.
    void Initialize(const BiddingOptions& options) override { _options = options; }
    bool IsInitialized() const override { return _options.has_value(); }
    bool IsTestMode() const override { return true; }
    bool IsLocationEnabled() const override { return _options && _options->usesGeoLocation; }
    std::string NativeVersion() const override { return "stand-in"; }

    void LoadAd(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                std::function<void(const BidError&)> onFailedWithError) override {
        const BiddingBehaviour behaviour = StandInBehaviour::Current().bidding;
        // Neither callback is ever called in this case, which the interface allows.
        if (behaviour == BiddingBehaviour::Silent)
            return;

        // Captures copies, because the references may no longer be valid on the next frame. The
        // behaviour was fixed at the request, but the network is checked at the answer, and its
        // error comes first.
        CallAfter(NextFrame(), *this, [=] {
            if (!Network::IsReachable())
                onFailedWithError({1, "No network", request});
            else if (behaviour == BiddingBehaviour::Fails)
                onFailedWithError({3, "No bid", request});
            else
                onSuccess({request});
        });
    }

private:
    std::optional<BiddingOptions> _options;
};

} // namespace

std::unique_ptr<IHeaderBidding> IHeaderBidding::CreateStandIn() {
    return std::make_unique<HeaderBiddingStandIn>();
}

} // namespace pindra::services
