/*
 * Decides whether the advertising module is wanted, binds its classes and brings them up in order,
 * ending once the manager counts as initialized.
 */
#include "sdk/advertising/AdvertisingModuleInstaller.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdTypeControllers.h"
#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/advertising/AdvertisingMediator.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/VosselAdvertising.h"
#include "sdk/consent/AttService.h"
#include "sdk/privacy/PrivacyPolicySettings.h"

namespace pindra::sdk {

bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled() const {
    const AdvertisingSettings* const settings = Locator().Resolve<AdvertisingSettings>();
    // Missing settings count as switched off.
    return Core().isAdvertisingEnabled && settings && settings->IsAnyAdsEnabled();
}

void AdvertisingModuleInstaller::InstallModule() {
    Locator().Bind<BannerController>().AsSingleton();
    Locator().Bind<InterstitialController>().AsSingleton();
    Locator().Bind<RewardedVideoController>().AsSingleton();
    Locator().Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>();
}

Task<> AdvertisingModuleInstaller::Initialize() {
    const IAttService* const att = Locator().Resolve<IAttService>();
    // Bound before manager.Initialize, which requires it. Without an IAttService, tracking counts
    // as off.
    Locator().Bind<AdvertisingManagerSettings>().FromInstance(
        std::make_unique<AdvertisingManagerSettings>(att && att->IsTrackingEnabled()));

    IAdvertisingManager& manager = Locator().Require<IAdvertisingManager>();
    manager.Initialize();
    // The constructor subscribes to the manager, so IAdvertisingManager must already be bound;
    // created without one, the object would translate no events.
    Locator().Bind<VosselAdvertising>().FromInstance(std::make_unique<VosselAdvertising>());

    const PrivacyPolicySettings* const privacy = Locator().Resolve<PrivacyPolicySettings>();
    // The mediator is created only when a web page or consent form is configured; missing privacy
    // settings count as no form.
    if (Core().useInAppWebPresenter || (privacy && privacy->useAdMobConsentForm))
        Locator().Bind<AdvertisingMediator>().FromInstance(std::make_unique<AdvertisingMediator>());

    // Checks once a frame without a time limit, so the module stays unmarked for as long as the
    // manager does.
    while (!manager.IsInitialized())
        co_await NextFrame();
    MarkInitialized();
}

void AdvertisingModuleConfiguration::Configure() {
    Vossel::AddInstaller<AdvertisingModuleInstaller>();
}

} // namespace pindra::sdk
