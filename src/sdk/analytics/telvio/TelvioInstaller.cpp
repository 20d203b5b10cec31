/*
 * Connects Telvio to the SDK's analytics services. Configure registers the installer by its type,
 * and the installer then gives each service the adapters it needs, built around the Telvio
 * service. The settings' flag decides whether Telvio is enabled.
 */
#include "sdk/Vossel.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchases.h"
#include "sdk/analytics/telvio/TelvioAdapters.h"
#include "sdk/analytics/telvio/TelvioService.h"

namespace pindra::sdk {
namespace {

class TelvioInstaller final : public AbstractAnalyticsInstaller<TelvioSettings, TelvioService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isTelvioEnabled; }

    // The ads service goes unnamed because the helper needs just the Telvio service.
    void InstallAnalyticsAds(IAnalyticsAdsService&) override { AddAdsWithCounters(Service()); }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<TelvioGame>(Service()));
        game.AddAnalyticsHeartbeat(std::make_shared<TelvioHeartbeats>(Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        user.AddAnalyticsUser(std::make_shared<TelvioUser>(Service()));
        // The conversion adapter has nothing of Telvio's own in it; the service it is given
        // decides where the event goes.
        user.AddAnalyticsConversion(std::make_shared<AnalyticsConversion>(Service()));
    }

    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_shared<AnalyticsInAppPurchases>(Service()));
    }
};

} // namespace

void TelvioConfiguration::Configure() {
    Vossel::AddInstaller<TelvioInstaller>();
}

} // namespace pindra::sdk
