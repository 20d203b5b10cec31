/*
 * Registers the AppLovin installer, which installs one module per ad kind and hands the service
 * its bid adapter.
 */
#include "sdk/advertising/applovin/AppLovinInstaller.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/adapters/AmazonAdsAdapter.h"
#include "sdk/advertising/applovin/AppLovinBannerModuleImplementor.h"
#include "sdk/advertising/applovin/AppLovinFullScreenModule.h"

namespace pindra::sdk {

void AppLovinInstaller::InstallAdModules() {
    InstallAdImplementor<AppLovinRewardedVideoModuleImplementor>(AdType::RewardedVideo);
    InstallAdImplementor<AppLovinInterstitialModuleImplementor>(AdType::Interstitial);
    InstallAdImplementor<AppLovinBannerModuleImplementor>(AdType::Banner);
    // The service keeps a bare pointer, so the singleton binding must keep the adapter alive as
    // long as the service uses it.
    Service().CustomAdapters().push_back(Locator().Bind<AmazonAdsAdapter>().AsSingleton().Resolve());
}

void AppLovinAdvertisingConfiguration::Configure() {
    Vossel::AddInstaller<AppLovinInstaller>();
}

} // namespace pindra::sdk
