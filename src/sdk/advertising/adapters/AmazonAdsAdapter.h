#pragma once

#include "sdk/advertising/adapters/IAppLovinCustomAdapter.h"
#include "services/bidding/IHeaderBidding.h"

#include <set>

namespace pindra::sdk {

class AmazonAdsAdapter final : public IAppLovinCustomAdapter {
public:
    // In real time.
    static constexpr Seconds BannerRequestTimeout = 10s;
    static constexpr Seconds InterRequestTimeout = 15s;
    static constexpr Seconds RewardRequestTimeout = 15s;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    bool Supports(AdType adType) const override;
    bool IsRequested(AdType adType) const override { return _requested.contains(adType); }

    // An interstitial asks for a video, and for a still picture when it gets none.
    Task<> RequestAd(AdType adType, std::string adUnitId) override;

private:
    struct Bid {
        AdType adType;
        std::string adUnitId;
        services::BidRequest request;
        Seconds timeout;
        std::string requestType; // Only where a kind has several.
    };

    // Whether a bid came in time.
    Task<bool> CoRequest(Bid bid);

    std::set<AdType> _requested;
    bool _isInitialized = false;
};

namespace AmazonSdkHelper {

const std::string& GetNativeApsVersion();

} // namespace AmazonSdkHelper
} // namespace pindra::sdk
