/*
 * Declares the fan-out service for ads, which implements the same calls that it forwards. Adapters
 * are registered first, by kind of ad or as mediation listeners, and later reports reach those
 * registered by then. Most ad reports are plain forwards through one private helper, while the
 * full view also updates a stored count.
 */
#pragma once

#include "sdk/analytics/AdapterSet.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"

#include <map>

namespace pindra::sdk {

class AnalyticsAdsService final : public IAnalyticsAdsService {
public:
    // The view counts are stored in the preferences under these keys. A changed key no longer
    // finds the views counted before, which shifts the milestones that depend on them.
    static constexpr const char* InterstitialWatchedCountPlayerPrefsKey = "Vossel.InterstitialVideoCount";
    static constexpr const char* RewardedVideoWatchedCountPlayerPrefsKey = "Vossel.RewardedVideoCount";

    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) override;
    // An adapter hears only of the kind it is registered for, so one that serves two kinds has to
    // be added once for each.
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) override;
    int GetFullViewsCount(AdType adType) const override;

    // A pointer to a virtual method still dispatches on the object, so naming the interface's
    // method here runs each adapter's own override.
    void SendAdRequested(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdRequested, ad); }
    void SendAdLoaded(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdLoaded, ad); }
    void SendAdLoadFailed(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdLoadFailed, ad); }
    void SendAdTryShow(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdTryShow, ad); }
    void SendAdShow(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdShow, ad); }
    void SendAdShowFailed(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdShowFailed, ad); }
    void SendAdNeeded(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdNeeded, ad); }
    void SendAdClosed(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdClosed, ad); }
    void SendAdClicked(const AdActionParams& ad) override { Send(&IAnalyticsAds::SendAdClicked, ad); }
    void SendAdImpressionReceived(const AdActionParams& ad) override;

    // The adapters find this ad counted already.
    void SendAdFullyWatched(const AdActionParams& ad) override;

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    // These go to the narrower set, so an adapter that implements just the basic mediation
    // interface does not receive them.
    void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) override;

private:
    using CustomAdapters = IAnalyticsAdMediationsWithCustomAdapters;

    // Looks up the adapters by the ad's own type, so that field must be filled in for every
    // report.
    void Send(void (IAnalyticsAds::*operation)(const AdActionParams&), const AdActionParams& ad) const;

    std::map<AdType, AdapterSet<IAnalyticsAds>> _analyticsAdsByAdType;
    AdapterSet<IAnalyticsAdMediations> _analyticsAdMediations;
    // Holds the adapters from the set above that also take custom adapter reports, kept apart so
    // that the cast is done once, at registration.
    AdapterSet<CustomAdapters> _analyticsAdMediationsWithCustomAdapters;
};

} // namespace pindra::sdk
