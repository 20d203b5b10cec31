/*
 * Runs the SDK's set-up functions in two fixed sequences. The first puts early listeners in place,
 * among them the privacy relay and remote config, and the second runs the configurations of the
 * modules and their vendors.
 */
#include "sdk/startup/LoadHooks.h"

#include "sdk/advertising/AdvertisingModuleInstaller.h"
#include "sdk/advertising/adapters/FacebookAdsAdapter.h"
#include "sdk/advertising/applovin/AppLovinInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/consent/AdMobConsentManager.h"
#include "sdk/debug/VosselDebug.h"
#include "sdk/privacy/PrivacyPolicyModuleInstaller.h"
#include "sdk/privacy/VosselPrivacyPolicy.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/web/WebPresenters.h"

namespace pindra::sdk::LoadHooks {

void BeforeFirstScene() {
    DebugConfiguration::Configure();
    AnalyticsModuleConfiguration::Configure();
    AdMobConfiguration::Configure();
    // Only subscribes to the start of initialization, so it has to run before the SDK starts or
    // the consent event is not relayed.
    VosselPrivacyPolicy::Setup();
    // Can throw when the shipped defaults are unusable; as it comes last, the hooks above have run
    // by then.
    RemoteConfigService::BeforeSceneLoaded();
}

// Installers of equal priority install in this order.
void AfterFirstScene() {
    PrivacyPolicyModuleConfiguration::Configure();
    WebPresenterConfiguration::Configure();

    TelvioConfiguration::Configure();
    AppsFlyerAnalyticsConfiguration::Configure();
    FirebaseAnalyticsConfiguration::Configure();
    FacebookAnalyticsConfiguration::Configure();
    GameAnalyticsConfiguration::Configure();
    AppMetricaAnalyticsConfiguration::Configure();

    AdvertisingModuleConfiguration::Configure();
    AppLovinAdvertisingConfiguration::Configure();
    FacebookAdsAdapterConfiguration::Configure();
}

} // namespace pindra::sdk::LoadHooks
