#pragma once

#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "sdk/container/ServiceLocator.h"

namespace pindra::sdk {

// Plugs a vendor's adapters into the fan-out services once that vendor has started.
class AnalyticsAdapterInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const final { return InstallerPriority::AnalyticsService; }

protected:
    void InstallAnalyticsOnceStarted(IAnalytics& vendor);

    virtual void InstallAnalyticsAds(IAnalyticsAdsService&) {}
    virtual void InstallAnalyticsGame(IAnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService&) {}
    virtual void InstallAnalyticsIap(IAnalyticsInAppPurchasesService&) {}

    // Passes over a kind of ad that the advertising settings leave out.
    void AddAdsIfEnabled(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) const;

    // For a vendor that takes every mediation and ad event.
    void AddAdsWithCounters(IAnalytics& vendor) const;

private:
    void InstallAnalytics();

    Subscription _vendorReport;
};

// Binds a vendor's service, if the vendor is switched on.
template <class TAnalyticsSettings, std::derived_from<IAnalytics> TService>
class AbstractAnalyticsInstaller : public AnalyticsAdapterInstaller {
protected:
    virtual bool IsEnabled(const AnalyticsSettings& settings) const = 0;

    // Right after the binding, long before the vendor is started.
    virtual void OnServiceBound() {}

    TService& Service() const { return Locator().template Require<TService>(); }

private:
    void Install() final {
        ServiceLocator& locator = Locator();
        const auto* const settings = locator.Resolve<AnalyticsSettings>();
        if (!settings || !locator.Resolve<TAnalyticsSettings>() || !IsEnabled(*settings))
            return;

        locator.Bind<TService>().AsSingleton();
        InstallAnalyticsOnceStarted(Service());
        OnServiceBound();
    }
};

} // namespace pindra::sdk
