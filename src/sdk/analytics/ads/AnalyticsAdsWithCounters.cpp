/*
 * Builds the detailed events of each ad and numbers them, so that a vendor can join the events of
 * one ad. The public methods gather their details and pass them to a common sending step, which
 * drops unnamed events and puts the mediation first. The number and the retry count are state
 * shared by all events of an adapter, so whether a method sends before or after changing them
 * matters.
 */
#include "sdk/analytics/ads/AnalyticsAdsWithCounters.h"

#include "engine/core/WallClock.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"

namespace pindra::sdk {

// The names are kept by reference, so they must outlive the adapter, as the constant tables do.
// Each level event empties the record of needed ads, which lets the next need through at once.
AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters(IAnalyticsGameService& gameService,
                                                                   IAnalytics& analytics, const AdEventNames& names,
                                                                   Seconds adNeededEventDelay)
    : _analytics(analytics),
      _names(names),
      _adNeededEventDelay(adNeededEventDelay),
      _levelEvents(gameService.OnAnyEventSent.Subscribe([this] { _lastAdNeededLogByMediation.clear(); })) {}

void AbstractAnalyticsAdsWithCounters::SendAdRequested(const AdActionParams& ad) {
    Send(_names.requested, ad, {{NumberParameter, _number}, {RetryParameter, _retry}});
}

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(const AdActionParams& ad) {
    Send(_names.loaded, ad,
         {{NumberParameter, _number},
          {RetryParameter, _retry},
          {AdNetworkParameter, ad.adNetworkName},
          {CreativeIdParameter, ad.creativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(const AdActionParams& ad) {
    Send(_names.loadFailed, ad,
         {{NumberParameter, _number},
          {RetryParameter, _retry},
          {ErrorCodeParameter, ad.errorCode},
          {ErrorMessageParameter, ad.errorMessage}});
    // Raised after sending, so the first failure reports retry 0 and the request that follows
    // reports 1.
    ++_retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdShowFailed(const AdActionParams& ad) {
    Send(_names.showFailed, ad,
         {{NumberParameter, _number},
          {PlacementParameter, ad.placement},
          {ErrorCodeParameter, ad.errorCode},
          {ErrorMessageParameter, ad.errorMessage},
          {CreativeIdParameter, ad.creativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendAdClosed(const AdActionParams& ad) {
    // Must go out before the counters move on. Closing ad 3 reports "num" 3, and the next request
    // then reports 4 with retry 0.
    SendAtPlacement(_names.closed, ad);
    BeginNextAd();
}

void AbstractAnalyticsAdsWithCounters::SendAdNeeded(const AdActionParams& ad) {
    const AdNeededEventLog need{WallClock::Now(), ad.actionResultType != AdActionResultType::NotAvailable};
    // Adds a blank record for a new pair of mediation and placement, and otherwise finds the last
    // one sent. Placements are therefore held back independently.
    const auto [entry, isFirst] = _lastAdNeededLogByMediation.try_emplace({ad.mediationName, ad.placement});
    AdNeededEventLog& last = entry->second;

    // A record from the future means that the clock was set back. Heeding it would silence the event for as long.
    const Seconds elapsed = need.timeStamp - last.timeStamp;
    // With a delay of 15 seconds, a need sent at 0 silences repeats up to and including 15, and
    // one at 16 is sent.
    if (!isFirst && elapsed >= 0s && elapsed <= _adNeededEventDelay && last.isAdCached == need.isAdCached)
        return;

    // Only a sent event renews the record. If dropped repeats did so too, a game that asks every
    // frame would never get past the delay.
    last = need;
    Send(_names.needed, ad,
         {{NumberParameter, _number},
          {IsAdCachedParameter, need.isAdCached ? 1 : 0},
          {PlacementParameter, ad.placement}});
}

void AbstractAnalyticsAdsWithCounters::BeginNextAd() {
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsAdsWithCounters::Send(std::string_view eventName, const AdActionParams& ad,
                                            const EventProperties& details) const {
    if (eventName.empty())
        return;
    EventProperties properties{{MediationParameter, ad.mediationName}};
    // SetAll lets a detail with the mediation's key replace the value, though it keeps first
    // place.
    properties.SetAll(details);
    _analytics.SendEvent(eventName, properties);
}

void AbstractAnalyticsAdsWithCounters::SendImpression(const AdActionParams& ad, int number) const {
    EventProperties details;
    // Unpacks whichever type the parameter holds, so numbers stay numbers in the event.
    for (const auto& [key, value] : ad.impressionParameters)
        details.Set(key, std::visit([](const auto& held) { return PropertyValue(held); }, value));
    // Set last, so that the adapter's own number and creative win over impression parameters with
    // the same keys.
    details.SetAll({{NumberParameter, number}, {CreativeIdParameter, ad.creativeId}});
    Send(_names.impression, ad, details);
}

void AbstractAnalyticsAdsWithCounters::SendAtPlacement(std::string_view eventName, const AdActionParams& ad) const {
    Send(eventName, ad,
         {{NumberParameter, _number}, {PlacementParameter, ad.placement}, {CreativeIdParameter, ad.creativeId}});
}

void AnalyticsBannerAdsWithCounters::SendAdLoaded(const AdActionParams& ad) {
    AbstractAnalyticsAdsWithCounters::SendAdLoaded(ad);
    // Comes after sending, so the load keeps its own number. Banner 1 loads as 1, the counter
    // moves to 2, and its impression is sent with 2 - 1 = 1.
    BeginNextAd();
}

void AnalyticsBannerAdsWithCounters::SendVisibility(std::string_view visible, const AdActionParams& ad) const {
    Send(Names().visibility, ad, {{VisibilityParameter, visible}, {PlacementParameter, ad.placement}});
}

} // namespace pindra::sdk
