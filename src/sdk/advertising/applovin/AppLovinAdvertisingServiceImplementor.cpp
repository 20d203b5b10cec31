/*
 * Runs the start-up of the MAX mediation in a fixed order: bid adapters, the subscription to the
 * answer, the Audience Network, then the SDK itself with consent, key and enabled ad units. The
 * answer arrives in OnSdkInitialized, which reports the outcome and initializes the modules whose
 * kind has an ad unit. Those modules come back through CoCollectBids before they request an ad.
 */
#include "sdk/advertising/applovin/AppLovinAdvertisingServiceImplementor.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/adapters/FacebookAdsAdapter.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/settings/VosselConstants.h"
#include "sdk/utility/CSharpUtility.h"
#include "services/Network.h"

namespace pindra::sdk {

using services::IAdMediation;

void AppLovinAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    for (IAppLovinCustomAdapter* const adapter : _customAdapters)
        adapter->Initialize();

    IAdMediation& mediation = IAdMediation::Get();
    // Subscribed before InitializeSdk, so an answer that comes at once is not missed.
    mediation.OnSdkInitialized.Subscribe(
        _untilStarted, std::bind_front(&AppLovinAdvertisingServiceImplementor::OnSdkInitialized, this));

    if (IFacebookAdsAdapter* const facebook = Vossel::Resolve<IFacebookAdsAdapter>()) {
        // The options go in first, so that they are in place when the Audience Network starts.
        facebook->SetDataProcessingOptions();
        facebook->Initialize();
    } else {
        LogWarning("Facebook Ads Adapter is missing");
    }

    // Where consent applies, the networks read the player's choices from what the form stored.
    const IConsentManager* const consent = Vossel::Resolve<IConsentManager>();
    // With a mutable consent this passes false, whatever the player chose; with no manager, or one
    // whose consent is not mutable, it passes true.
    mediation.InitializeSdk({.hasUserConsent = !consent || !consent->IsUserConsentMutable(),
                             .isAgeRestrictedUser = false,
                             .doNotSell = false,
                             .sdkKey = Vossel::Require<AppLovinSdkSettings>().sdkKey,
                             .isVerboseLogging = Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled(),
                             .isCreativeDebuggerEnabled = false,
                             .adUnitIds = EnabledAdUnitIds()});

    // No module starts on this path; they wait for OnSdkInitialized, which stays subscribed.
    if (!services::Network::IsReachable()) {
        _isInitialized = true;
        InvokeOnServiceInitialized(InitializationStatus::Warning);
    }
}

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return VosselConstants::AppLovinServiceName;
}

std::string AppLovinAdvertisingServiceImplementor::ServiceVersion() const {
    return IAdMediation::Get().Version();
}

void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    if (_isInitialized)
        IAdMediation::Get().ShowMediationDebugger();
    else
        LogWarning("{} is not initialized yet.", ServiceName());
}

std::optional<std::string> AppLovinAdvertisingServiceImplementor::GetKeyForCurrentAdType(AdType adType) const {
    const AdModuleSettings* const entry = Vossel::Require<AppLovinSdkSettings>().GetAdModuleSettingsForAdType(adType);
    return entry ? std::optional(entry->androidModuleId) : std::nullopt;
}

Task<> AppLovinAdvertisingServiceImplementor::CoCollectBids(AdType adType, std::string adUnitId) {
    std::vector<TaskHandle> requests;
    for (IAppLovinCustomAdapter* const adapter : _customAdapters) {
        // Adapters already asked for this kind are left out, so with no handle collected the loop
        // below ends at once and later loads do not wait.
        if (adapter->Supports(adType) && !adapter->IsRequested(adType))
            requests.push_back(Vossel::Require<IRoutineRunner>().Run(adapter->RequestAd(adType, adUnitId)));
    }
    while (std::ranges::any_of(requests, &TaskHandle::IsRunning))
        co_await NextFrame();
}

std::vector<std::string> AppLovinAdvertisingServiceImplementor::EnabledAdUnitIds() const {
    std::vector<std::string> adUnitIds;
    for (const AdType adType : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        if (!Vossel::Require<AdvertisingSettings>().IsAdTypeEnabled(adType))
            continue;
        if (const auto adUnitId = GetKeyForCurrentAdType(adType))
            adUnitIds.push_back(*adUnitId);
        else
            LogError("{}: {} is enabled but has no entry in adModulesSettings.", ServiceName(), NameOf(adType));
    }
    return adUnitIds;
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(const services::MediationConfiguration& configuration) {
    _isInitialized = configuration.isInitialized;
    InvokeOnServiceInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!_isInitialized)
        return;

    // Dropped on success alone: a later answer after a failure is still heard, and a repeated
    // success cannot initialize the modules, and subscribe their handlers, twice.
    _untilStarted.Reset();
    for (EventAdsImplementor* const module : SupportedAdsModules()) {
        // A module unwraps its ad unit with value(), which throws on none, so kinds without one
        // must be left out here.
        if (GetKeyForCurrentAdType(module->Type()))
            module->Initialize();
    }
}

} // namespace pindra::sdk
