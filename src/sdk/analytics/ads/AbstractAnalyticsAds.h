#pragma once

#include "sdk/analytics/ads/IAnalyticsAdsService.h"

namespace pindra::sdk {

class IAnalytics;

// For the vendors that measure what a player is worth. They hear of the first few milestones of watched ads, such as
// "af_ad_reward5", and each reports revenue in its own way. The other ad events are nothing to them.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    static constexpr int NotifyEveryNEvent = 5;
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;

    AbstractAnalyticsAds(const IAnalyticsAdsService& adsService, IAnalytics& analytics)
        : _adsService(adsService), _analytics(analytics) {}

    void SendAdFullyWatched(const AdActionParams& ad) override;

    void SendAdRequested(const AdActionParams&) override {}
    void SendAdLoaded(const AdActionParams&) override {}
    void SendAdLoadFailed(const AdActionParams&) override {}
    void SendAdTryShow(const AdActionParams&) override {}
    void SendAdShow(const AdActionParams&) override {}
    void SendAdShowFailed(const AdActionParams&) override {}
    void SendAdNeeded(const AdActionParams&) override {}
    void SendAdClosed(const AdActionParams&) override {}
    void SendAdClicked(const AdActionParams&) override {}

protected:
    IAnalytics& Analytics() const { return _analytics; }

private:
    void SendMilestone(std::string_view eventName, AdType adType, int maxCount) const;

    const IAnalyticsAdsService& _adsService;
    IAnalytics& _analytics;
};

} // namespace pindra::sdk
