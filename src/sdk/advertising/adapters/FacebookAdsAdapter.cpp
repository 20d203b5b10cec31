/*
 * Starts the Audience Network at most once, and binds its adapter as a singleton when the settings
 * enable ironSource or AppLovin. The AppLovin service resolves that binding while starting up,
 * sets the data options, then initializes it.
 */
#include "sdk/advertising/adapters/FacebookAdsAdapter.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "services/mediation/IAudienceNetwork.h"

namespace pindra::sdk {

using services::IAudienceNetwork;

void FacebookAdsAdapter::Initialize() {
    // The flag goes up before the start, so repeated calls fall through here.
    if (std::exchange(_isInitialized, true))
        return;
    LogInfo("Initializing Facebook Ads Adapter: {}", IAudienceNetwork::Get().BuildVersion());
    IAudienceNetwork::Get().Initialize();
}

void FacebookAdsAdapter::SetDataProcessingOptions() {
    LogInfo("Enable Facebook Audience Network LDU");
    IAudienceNetwork::Get().SetDataProcessingOptions({"LDU"}, 0, 0);
}

bool FacebookAdsAdapterInstaller::IsNeeded() const {
    const AdvertisingSettings* const settings = Locator().Resolve<AdvertisingSettings>();
    // Missing settings leave the adapter unbound.
    return settings && (settings->isIronSourceEnabled || settings->isAppLovinEnabled);
}

void FacebookAdsAdapterInstaller::Install() {
    if (IsNeeded())
        Locator().Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>();
}

void FacebookAdsAdapterConfiguration::Configure() {
    Vossel::AddInstaller<FacebookAdsAdapterInstaller>();
}

} // namespace pindra::sdk
