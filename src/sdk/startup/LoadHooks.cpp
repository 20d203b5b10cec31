#include "sdk/startup/LoadHooks.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace pindra::sdk::LoadHooks {

void BeforeFirstScene() {
    Vossel::GetServiceLocator();
    AnalyticsModuleConfiguration::Configure();
    RemoteConfigService::BeforeSceneLoaded();
}

// Installers of equal priority install in this order.
void AfterFirstScene() {
    TelvioConfiguration::Configure();
    AppsFlyerAnalyticsConfiguration::Configure();
    FirebaseAnalyticsConfiguration::Configure();
    FacebookAnalyticsConfiguration::Configure();
    GameAnalyticsConfiguration::Configure();
    AppMetricaAnalyticsConfiguration::Configure();
}

} // namespace pindra::sdk::LoadHooks
