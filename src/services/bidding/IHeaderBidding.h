#pragma once

#include "services/OutsideService.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace pindra::services {

struct BiddingOptions {
    enum class MraidPolicy { AutoDetect, Custom, None };
    enum class AdNetwork { Other, Max };

    std::string appId;
    bool isLoggingEnabled = false;
    bool usesGeoLocation = false;
    MraidPolicy mraidPolicy = MraidPolicy::AutoDetect;
    AdNetwork adNetwork = AdNetwork::Other;
    std::vector<std::string> mraidVersions;
};

struct BidRequest {
    enum class Format { Banner, Video, Interstitial };

    Format format = Format::Banner;
    std::string slotId;

    // Not for `Interstitial`.
    int width = 0;
    int height = 0;
};

// `native` means something only to the mediation's adapter for this bidder.
struct BidResponse {
    std::any native;
};

struct BidError {
    int code = 0;
    std::string message;
    std::any native;
};

// A marketplace that bids for an ad slot ahead of the mediation's own auction.
class IHeaderBidding : public OutsideService<IHeaderBidding> {
public:
    static std::unique_ptr<IHeaderBidding> CreateStandIn();

    virtual void Initialize(const BiddingOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual bool IsLocationEnabled() const = 0;
    virtual std::string NativeVersion() const = 0;

    // Calls one of the two at any later time, or never.
    virtual void LoadAd(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                        std::function<void(const BidError&)> onFailedWithError) = 0;
};

} // namespace pindra::services
