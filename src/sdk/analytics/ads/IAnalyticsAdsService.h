#pragma once

#include "sdk/analytics/EventProperties.h"

#include <memory>

namespace pindra::sdk {

struct AdActionParams;
enum class AdType;

// Hears what happens to the ads of the types it was registered for.
class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;

    virtual void SendAdRequested(const AdActionParams& ad) = 0;
    virtual void SendAdLoaded(const AdActionParams& ad) = 0;
    virtual void SendAdLoadFailed(const AdActionParams& ad) = 0;
    virtual void SendAdTryShow(const AdActionParams& ad) = 0;
    virtual void SendAdShow(const AdActionParams& ad) = 0;
    virtual void SendAdShowFailed(const AdActionParams& ad) = 0;
    virtual void SendAdNeeded(const AdActionParams& ad) = 0;
    virtual void SendAdFullyWatched(const AdActionParams& ad) = 0;
    virtual void SendAdClosed(const AdActionParams& ad) = 0;
    virtual void SendAdClicked(const AdActionParams& ad) = 0;
    virtual void SendAdImpressionReceived(const AdActionParams& ad) = 0;
};

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(std::string_view mediationName, std::string_view version) = 0;
    virtual void SendMediationInitSuccess(std::string_view mediationName) = 0;
    virtual void SendMediationInitFail(std::string_view mediationName) = 0;
};

// One request that a custom adapter makes for a bid, ahead of the mediation's own load.
struct CustomAdapterRequestAdData {
    std::string mediation;
    std::string adapter;
    AdType adType{};
    Seconds time = -1s; // Negative when it was not measured.
    int errorCode = 0;
    std::string errorMessage;
    EventProperties data;
};

class IAnalyticsAdMediationsWithCustomAdapters : public IAnalyticsAdMediations {
public:
    virtual void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) = 0;
};

// What advertising reports to. It passes each call on to the vendors' adapters.
class IAnalyticsAdsService : public IAnalyticsAds, public IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) = 0;
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) = 0;

    // Interstitials or rewarded videos watched to the end since the game was installed.
    virtual int GetFullViewsCount(AdType adType) const = 0;
};

} // namespace pindra::sdk
