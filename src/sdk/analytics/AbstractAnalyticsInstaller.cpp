/*
 * Waits for a vendor to report a successful start, then offers each fan-out service that exists to
 * the matching install hook. A subclass overrides the hooks it needs and can register its ad
 * adapters through AddAdsIfEnabled or AddAdsWithCounters. A vendor that reports any other status
 * gets no adapters, but the subscription stays open for a later success.
 */
#include "sdk/analytics/AbstractAnalyticsInstaller.h"

#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/analytics/IAnalyticsManager.h"
#include "sdk/analytics/ads/AnalyticsAdMediations.h"
#include "sdk/analytics/ads/AnalyticsAdsWithCounters.h"
#include "sdk/settings/CoreSettings.h"

namespace pindra::sdk {

void AnalyticsAdapterInstaller::InstallAnalyticsOnceStarted(IAnalytics& vendor) {
    _vendorReport = vendor.OnServiceInitialized.Subscribe([this](IInitializable&, InitializationStatus status) {
        if (status == InitializationStatus::Success) {
            // Ended before the hooks run, so a second success report can't plug the adapters in
            // twice.
            _vendorReport.End();
            InstallAnalytics();
        }
    });
}

void AnalyticsAdapterInstaller::InstallAnalytics() {
    const auto& manager = Locator().Require<IAnalyticsManager>();
    // Missing advertising settings only leave the ads hook uncalled. AddAdsIfEnabled requires
    // them, so it relies on this check.
    if (auto* const ads = manager.AnalyticsAdsService(); ads && Locator().Resolve<AdvertisingSettings>())
        InstallAnalyticsAds(*ads);
    if (auto* const game = manager.AnalyticsGameService())
        InstallAnalyticsGame(*game);
    if (auto* const user = manager.AnalyticsUserService())
        InstallAnalyticsUser(*user);
    if (auto* const purchases = manager.AnalyticsInAppPurchasesService();
        purchases && Locator().Require<CoreSettings>().isInAppPurchaseEnabled)
        InstallAnalyticsIap(*purchases);
}

void AnalyticsAdapterInstaller::AddAdsIfEnabled(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) const {
    if (Locator().Require<AdvertisingSettings>().IsAdTypeEnabled(adType))
        Locator().Require<IAnalyticsAdsService>().AddAnalyticsAds(std::move(analyticsAds), adType);
}

void AnalyticsAdapterInstaller::AddAdsWithCounters(IAnalytics& vendor) const {
    // The adapters with counters take the game service as well as the vendor, so it must be bound
    // even for a vendor that only reports ads.
    auto& game = Locator().Require<IAnalyticsGameService>();
    Locator().Require<IAnalyticsAdsService>().AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(vendor));
    AddAdsIfEnabled(std::make_shared<AnalyticsBannerAdsWithCounters>(game, vendor), AdType::Banner);
    AddAdsIfEnabled(std::make_shared<AnalyticsInterAdsWithCounters>(game, vendor), AdType::Interstitial);
    AddAdsIfEnabled(std::make_shared<AnalyticsRewardedAdsWithCounters>(game, vendor), AdType::RewardedVideo);
}

} // namespace pindra::sdk
