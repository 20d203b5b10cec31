/*
 * Passes reports about ads and mediations on to the registered adapters, and keeps the stored
 * counts of fully watched ads. Ad reports go to the adapters registered for that kind of ad, while
 * mediation reports go to one of two sets that do not depend on the kind. A full view is counted
 * before it is passed on, because adapters may ask for the count while they handle the report.
 */
#include "sdk/analytics/ads/AnalyticsAdsService.h"

#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/utility/CSharpUtility.h"

#include <limits>

namespace pindra::sdk {
namespace {

// Null for a kind of ad whose views are not counted.
const char* WatchedCountKey(AdType adType) {
    // Both the counting and the reading of views go through this choice, so a new counted kind of
    // ad needs just a key and a case here.
    switch (adType) {
    case AdType::Interstitial:
        return AnalyticsAdsService::InterstitialWatchedCountPlayerPrefsKey;
    case AdType::RewardedVideo:
        return AnalyticsAdsService::RewardedVideoWatchedCountPlayerPrefsKey;
    default:
        return nullptr;
    }
}

} // namespace

void AnalyticsAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) {
    // The pointer is not moved, because the cast below still needs it.
    _analyticsAdMediations.AddUnlessIs<IAnalyticsAdsService>(analyticsAdMediations);
    // The cast gives null for an adapter without the wider interface, and that null is what this
    // set is handed.
    _analyticsAdMediationsWithCustomAdapters.AddUnlessIs<IAnalyticsAdsService>(
        std::dynamic_pointer_cast<CustomAdapters>(analyticsAdMediations));
}

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) {
    // The first adapter for a kind of ad creates its set here.
    _analyticsAdsByAdType[adType].AddUnlessIs<IAnalyticsAdsService>(std::move(analyticsAds));
}

int AnalyticsAdsService::GetFullViewsCount(AdType adType) const {
    if (const char* const key = WatchedCountKey(adType))
        return Preferences::GetInt(key);
    // A banner, for example, has no key, so asking for its count logs an error and gives 0.
    LogError("Counting full AdType({}) views not implemented", NameOf(adType));
    return 0;
}

void AnalyticsAdsService::SendAdImpressionReceived(const AdActionParams& ad) {
    Send(&IAnalyticsAds::SendAdImpressionReceived, ad);
}

void AnalyticsAdsService::SendAdFullyWatched(const AdActionParams& ad) {
    // The count is capped before one is added, since overflow of a signed int is undefined. A
    // stored 4 becomes 5, and a count already at the maximum stays there. Kinds without a key skip
    // the counting but are still passed on.
    if (const char* const key = WatchedCountKey(ad.adType))
        Preferences::SetInt(key, std::min(Preferences::GetInt(key), std::numeric_limits<int>::max() - 1) + 1);
    // Must follow the counting. On the fifth rewarded video an adapter that reads the count here
    // gets 5 and can send its milestone, whereas in the reverse order it would get 4.
    Send(&IAnalyticsAds::SendAdFullyWatched, ad);
}

void AnalyticsAdsService::SendMediationInit(std::string_view mediationName, std::string_view version) {
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInit, mediationName, version);
}

void AnalyticsAdsService::SendMediationInitSuccess(std::string_view mediationName) {
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInitSuccess, mediationName);
}

void AnalyticsAdsService::SendMediationInitFail(std::string_view mediationName) {
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInitFail, mediationName);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestStart, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestSuccess, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestFail, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestTimeout, request);
}

void AnalyticsAdsService::Send(void (IAnalyticsAds::*operation)(const AdActionParams&),
                               const AdActionParams& ad) const {
    // Uses find because operator[] would insert an empty set and is not allowed in a const method.
    // A kind of ad without adapters is passed over silently.
    if (const auto adapters = _analyticsAdsByAdType.find(ad.adType); adapters != _analyticsAdsByAdType.end())
        adapters->second.Call(operation, ad);
}

} // namespace pindra::sdk
