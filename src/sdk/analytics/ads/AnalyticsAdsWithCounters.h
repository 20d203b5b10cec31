#pragma once

// The full story of each ad, for the vendors that want it. "num" tells one ad's events from the next one's, and "retry"
// counts the failed loads before it. Both start afresh with every run.

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "sdk/analytics/ads/AdAnalyticsEvents.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"

#include <map>

namespace pindra::sdk {

class IAnalytics;
class IAnalyticsGameService;

// Behaves as a full-screen ad does: it keeps its number from the first request until it is closed.
class AbstractAnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    static constexpr const char* MediationParameter = "med";
    static constexpr const char* RetryParameter = "retry";
    static constexpr const char* NumberParameter = "num";
    static constexpr const char* ErrorCodeParameter = "errcode";
    static constexpr const char* ErrorMessageParameter = "errtext";
    static constexpr const char* IsAdCachedParameter = "ad_in_cache";
    static constexpr const char* PlacementParameter = "placement";
    static constexpr const char* CreativeIdParameter = "creative_id";
    static constexpr const char* AdNetworkParameter = "ad_network";

    // How long a repeated "needed" is held back.
    static constexpr Seconds AdNeededEventDelaySeconds = 60s;

    void SendAdRequested(const AdActionParams& ad) override;
    void SendAdLoaded(const AdActionParams& ad) override;
    void SendAdLoadFailed(const AdActionParams& ad) override;
    void SendAdTryShow(const AdActionParams& ad) override { SendAtPlacement(_names.tryShow, ad); }
    void SendAdShow(const AdActionParams& ad) override { SendAtPlacement(_names.showRequested, ad); }
    void SendAdShowFailed(const AdActionParams& ad) override;
    void SendAdFullyWatched(const AdActionParams& ad) override { SendAtPlacement(_names.fullyWatched, ad); }
    void SendAdClosed(const AdActionParams& ad) override;
    void SendAdClicked(const AdActionParams& ad) override { SendAtPlacement(_names.clicked, ad); }
    void SendAdImpressionReceived(const AdActionParams& ad) override { SendImpression(ad, _number); }

    // The game may ask for an ad every frame. A repeat is dropped until the delay is over, the ad's readiness changes
    // or a level event comes between.
    void SendAdNeeded(const AdActionParams& ad) override;

protected:
    AbstractAnalyticsAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics,
                                     const AdEventNames& names, Seconds adNeededEventDelay = AdNeededEventDelaySeconds);

    const AdEventNames& Names() const { return _names; }
    int Number() const { return _number; }
    void BeginNextAd();

    // The mediation's name goes first.
    void Send(std::string_view eventName, const AdActionParams& ad, const EventProperties& details) const;
    void SendImpression(const AdActionParams& ad, int number) const;

private:
    struct AdNeededEventLog {
        DateTime timeStamp;
        bool isAdCached = false;
    };
    using MediationAndPlacement = std::pair<std::string, std::string>;

    void SendAtPlacement(std::string_view eventName, const AdActionParams& ad) const;

    IAnalytics& _analytics;
    const AdEventNames& _names;
    const Seconds _adNeededEventDelay;
    std::map<MediationAndPlacement, AdNeededEventLog> _lastAdNeededLogByMediation;
    Subscription _levelEvents;
    int _retry = 0;
    int _number = 1;
};

class AnalyticsInterAdsWithCounters final : public AbstractAnalyticsAdsWithCounters {
public:
    static constexpr Seconds AdNeededEventDelaySeconds = 15s;

    AnalyticsInterAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsAdsWithCounters(gameService, analytics, AdAnalyticsEvents::Interstitial,
                                           AdNeededEventDelaySeconds) {}
};

class AnalyticsRewardedAdsWithCounters final : public AbstractAnalyticsAdsWithCounters {
public:
    AnalyticsRewardedAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsAdsWithCounters(gameService, analytics, AdAnalyticsEvents::Rewarded) {}
};

// A banner refreshes itself while it shows, so each load begins the next ad.
class AnalyticsBannerAdsWithCounters final : public AbstractAnalyticsAdsWithCounters {
public:
    static constexpr const char* VisibilityParameter = "visible";

    AnalyticsBannerAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsAdsWithCounters(gameService, analytics, AdAnalyticsEvents::Banner) {}

    void SendAdRequested(const AdActionParams& ad) override { Send(Names().requested, ad, {}); }
    void SendAdLoaded(const AdActionParams& ad) override;
    void SendAdShow(const AdActionParams& ad) override { SendVisibility("on", ad); }
    void SendAdClosed(const AdActionParams& ad) override { SendVisibility("off", ad); }

    // It follows the load, and belongs to the banner that was loaded.
    void SendAdImpressionReceived(const AdActionParams& ad) override { SendImpression(ad, Number() - 1); }

private:
    void SendVisibility(std::string_view visible, const AdActionParams& ad) const;
};

} // namespace pindra::sdk
