/*
 * Connects AppsFlyer to the ads, game, user and purchase analytics. Binding the service triggers
 * its `PreInitialize`, which puts the listener into the service locator, and the user and purchase
 * hooks fetch it from there. Ad revenue and purchases go straight to the AppsFlyer interface,
 * while the milestone adapter is given the service.
 */
#include "sdk/Vossel.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/ads/AbstractAnalyticsAds.h"
#include "sdk/analytics/game/AnalyticsGame.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchases.h"
#include "sdk/analytics/vendors/AppsFlyerAnalyticsService.h"
#include "sdk/settings/VosselConstants.h"

namespace pindra::sdk {
namespace {

using services::AppsFlyerMediation;
using services::IAppsFlyer;

// An unknown name still yields `Custom`, so its revenue is reported and not lost. The editor's
// name gives the same result but without the error, because it is expected.
AppsFlyerMediation MediationType(std::string_view mediationName) {
    if (mediationName == VosselConstants::IronSourceServiceName)
        return AppsFlyerMediation::IronSource;
    if (mediationName == VosselConstants::AppLovinServiceName)
        return AppsFlyerMediation::AppLovinMax;
    if (mediationName != VosselConstants::EditorServiceName)
        LogError("Not supported mediation: {}.", mediationName);
    return AppsFlyerMediation::Custom;
}

class AppsFlyerAnalyticsAds final : public AbstractAnalyticsAds {
public:
    using AbstractAnalyticsAds::AbstractAnalyticsAds;

    void SendAdImpressionReceived(const AdActionParams& ad) override {
        // The currency is fixed and nothing is converted here, so `ad.revenue` must already be in
        // US dollars.
        IAppsFlyer::Get().LogAdRevenue(ad.adNetworkName, MediationType(ad.mediationName), ad.revenue, "USD");
        LogInfo("AppsFlyer (Revenue SDK Connector): Mediation: {}, AdNetwork: {}, Revenue: {}", ad.mediationName,
                ad.adNetworkName, ad.revenue);
    }
};

class AppsFlyerAnalyticsInAppPurchases final : public CompletedPurchasesOnly {
public:
    explicit AppsFlyerAnalyticsInAppPurchases(AppsFlyerListener& listener) : _appsFlyerListener(listener) {}

    void LogPurchaseSuccess(const FormattedPurchaseInfo& purchase, const PurchaseTransaction& transaction) override {
        // The listener goes along with the purchase because the validation result arrives later,
        // in its `DidFinishValidateReceipt` methods. The log line below therefore records that the
        // purchase was handed over, not that it was accepted.
        IAppsFlyer::Get().ValidateAndSendInAppPurchase({.publicKey = transaction.googlePlayAppPublicKey,
                                                        .signature = transaction.androidPurchaseSignature,
                                                        .purchaseJson = transaction.androidPurchaseJson,
                                                        .price = purchase.localizedPrice,
                                                        .currency = purchase.currencyCode},
                                                       _appsFlyerListener);
        LogInfo("AppsFlyer: af_purchase (productId: {})", purchase.productId);
    }

private:
    Ref<AppsFlyerListener> _appsFlyerListener;
};

class AppsFlyerInstaller final : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isAppsFlyerEnabled; }
    // This has to happen before the user and purchase hooks run, since `Listener()` requires the
    // binding that `PreInitialize` makes.
    void OnServiceBound() override { Service().PreInitialize(); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        // One adapter is shared by the three ad types, so any state added to it would be shared as
        // well.
        const auto adapter = std::make_shared<AppsFlyerAnalyticsAds>(ads, Service());
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            AddAdsIfEnabled(adapter, adType);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<MilestoneAnalyticsGame>(game, Service()));
    }

    void InstallAnalyticsUser(IAnalyticsUserService& user) override { user.RegisterConversionSource(Listener()); }

    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_shared<AppsFlyerAnalyticsInAppPurchases>(Listener()));
    }

    AppsFlyerListener& Listener() const { return Locator().Require<AppsFlyerListener>(); }
};

} // namespace

void AppsFlyerAnalyticsConfiguration::Configure() {
    Vossel::AddInstaller<AppsFlyerInstaller>();
}

} // namespace pindra::sdk
