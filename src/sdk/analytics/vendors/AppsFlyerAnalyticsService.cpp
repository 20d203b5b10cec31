/*
 * Drives the AppsFlyer SDK in two stages and sends it events as text. `PreInitialize` creates the
 * listener and passes it to `InitSDK`. `Initialize` moves that same listener and starts the SDK,
 * so it must run second.
 */
#include "sdk/analytics/vendors/AppsFlyerAnalyticsService.h"

#include "engine/scene/Scenes.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/privacy/PrivacyPolicySettings.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

using services::IAppsFlyer;

void AppsFlyerAnalyticsService::PreInitialize() {
    LogInfo("PreInitialize AppsFlyer");
    IAppsFlyer& appsFlyer = IAppsFlyer::Get();
    const bool isDebug = Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled();
    appsFlyer.SetIsDebug(isDebug);
    appsFlyer.SetAdRevenueIsDebug(isDebug);

    // The listener starts in the persistent scene and moves under the analytics parent object in
    // `Initialize`.
    _appsFlyerListener = Scenes::Persistent().CreateChild(ListenerObjectName).AddComponent<AppsFlyerListener>();
    Vossel::GetServiceLocator().Bind<AppsFlyerListener>().FromInstance(*_appsFlyerListener);

    const auto& settings = Vossel::Require<AppsFlyerSettings>();
    appsFlyer.InitSDK(settings.androidDevKey, settings.iosAppId, _appsFlyerListener);
    // Consent is settled here, before `StartSDK`. With the AdMob form in use AppsFlyer collects
    // the TCF data, otherwise the user is declared to be outside GDPR.
    if (IsAdMobEnabled())
        appsFlyer.EnableTCFDataCollection(true);
    else
        appsFlyer.SetConsentDataForNonGdprUser();
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppsFlyer (StartSdk)");
    _appsFlyerListener->Object().SetParent(&*Vossel::Require<AnalyticsManagerSettings>().parentObject);
    IAppsFlyer::Get().StartSDK();
    IAppsFlyer::Get().StartAdRevenue();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppsFlyerAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (IsBlank(eventName))
        return;

    IAppsFlyer::EventValues values;
    EventProperties sent;
    for (const auto& [key, value] : properties) {
        // `emplace_back` returns the new pair, so `sent` takes its text from what goes to
        // AppsFlyer and the log matches it.
        if (value.HasValue())
            sent.Set(key, values.emplace_back(key, ToText(value)).second);
    }
    IAppsFlyer::Get().SendEvent(eventName, values);
    LogEvent(eventName, sent);
}

bool AppsFlyerAnalyticsService::IsAdMobEnabled() {
    // Privacy settings may be unbound, which counts as no AdMob form.
    const auto* const privacy = Vossel::Resolve<PrivacyPolicySettings>();
    return privacy && privacy->useAdMobConsentForm;
}

} // namespace pindra::sdk
