/*
 * Tracks whether the banner is wanted, loaded and reported open, and filters the events by it.
 * Show and a load can come in either order, and the later one raises the open; a hide goes out
 * only after an open. Revenue passes through the main thread's queue and may wait briefly for its
 * load.
 */
#include "sdk/advertising/modules/BannerModuleImplementor.h"

#include "engine/core/Time.h"

namespace pindra::sdk {

void BannerModuleImplementor::ResolveDependencies(ServiceLocator& serviceLocator) {
    EventAdsImplementor::ResolveDependencies(serviceLocator);
    _mainThreadDispatcher = serviceLocator.Require<MainThreadDispatcher>();
}

void BannerModuleImplementor::Show(const std::string& placement) {
    _cachedPlacement = placement;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(AdActionParams ad) {
    _mainThreadDispatcher->Enqueue([this, ad = std::move(ad)] { Runner().Run(CoReportImpression(ad)); });
}

// A refreshed banner's revenue can arrive ahead of its load, which analytics should hear of first.
Task<> BannerModuleImplementor::CoReportImpression(AdActionParams ad) {
    // With a load 0.2 s ago the report goes out at once; with one 30 s ago, or none, it waits
    // until a load skips the wait or 0.5 s pass.
    if (!_lastSuccessfulResponseTime || Time::RealNow() - *_lastSuccessfulResponseTime > ImpressionMaxWaitingThreshold)
        co_await _impressionEventWaiter.For(ImpressionMaxWaitingThreshold);
    EventAdsImplementor::Invoke_OnImpressionDataReceive(std::move(ad));
}

void BannerModuleImplementor::Invoke_OnAdRespond(AdActionParams ad) {
    EventAdsImplementor::Invoke_OnAdRespond(ad);
    if (ad.actionResultType != AdActionResultType::Success)
        return;

    _lastSuccessfulResponseTime = Time::RealNow();
    // Comes after the respond event above, so a waiting impression is reported behind its load.
    _impressionEventWaiter.Skip();
    if (_isBannerShowInvoked)
        Invoke_OnAdShow(std::move(ad));
}

void BannerModuleImplementor::Invoke_OnAdShow(AdActionParams ad) {
    if (_isBannerShown || !_isBannerReadyToShow)
        return;

    _isBannerShown = true;
    // A load's record carries the mediation's placement; the one asked for in Show replaces it.
    ad.placement = _cachedPlacement;
    EventAdsImplementor::Invoke_OnAdShow(std::move(ad));
}

void BannerModuleImplementor::Invoke_OnAdHide(AdActionParams ad) {
    if (std::exchange(_isBannerShown, false))
        EventAdsImplementor::Invoke_OnAdHide(std::move(ad));
}

} // namespace pindra::sdk
