/*
 * Fills the cards for the analytics services from the settings singleton, with one card of on/off
 * flags for all of them and one card of details for each of several services. The Firebase and
 * Telvio cards hide themselves when their service is off; the others are filled without such a
 * check. Keys and tokens are shown only as set or not set.
 */
#include "sdk/debug/settings/AnalyticsPanels.h"

#include "sdk/settings/Settings.h"
#include "services/analytics/IAppsFlyer.h"

namespace pindra::sdk {

void AnalyticsSettingsDebugPanel::Initialize() {
    // The flags are read once per fill; a later change shows when the sheet is next enabled and
    // builds new cards.
    const AnalyticsSettings& analytics = Settings::Instance().analytics;
    AddSwitch("Legacy event system", analytics.useLegacyEventSystem);
    AddSwitch("Facebook", analytics.isFacebookEnabled);
    AddSwitch("GameAnalytics", analytics.isGameAnalyticsEnabled);
    AddSwitch("AppMetrica", analytics.isAppMetricaEnabled);
    AddSwitch("AppsFlyer", analytics.isAppsFlyerEnabled);
    AddSwitch("Firebase", analytics.isFirebaseEnabled);
    AddSwitch("Telvio", analytics.isTelvioEnabled);
}

void FirebaseSettingsDebugPanel::Initialize() {
    // `Hide` returns nothing, so this one statement both deactivates the card and ends the fill
    // before any row is added.
    if (!FirebaseSettings::IsFirebaseEnabled())
        return Hide();

    const FirebaseSettings& firebase = Settings::Instance().firebase;
    AddSwitch("Crashlytics", firebase.IsModuleActive(FirebaseModule::Crashlytics));
    AddSwitch("Remote Config", firebase.IsModuleActive(FirebaseModule::RemoteConfig));
}

void AppsFlyerSettingsDebugPanel::Initialize() {
    // Both versions come from the service itself, and only the key below comes from the settings.
    const services::IAppsFlyer& appsFlyer = services::IAppsFlyer::Get();
    AddValue("Plug-in version", appsFlyer.PluginVersion());
    AddValue("Ad revenue version", appsFlyer.AdRevenueVersion());
    AddSecret("Android dev key", Settings::Instance().appsFlyer.androidDevKey);
}

void AppMetricaSettingsDebugPanel::Initialize() {
    AddSecret("API key", Settings::Instance().appMetrica.apiKey);
}

void FacebookSettingsDebugPanel::Initialize() {
    const FacebookSDKSettings& facebook = Settings::Instance().facebook;
    AddValue("App id", facebook.appId);
    AddSecret("Client token", facebook.clientToken);
}

void GameAnalyticsSettingsDebugPanel::Initialize() {
    const GameAnalyticsSettings& gameAnalytics = Settings::Instance().gameAnalytics;
    AddSecret("Android game key", gameAnalytics.androidGameKey);
    AddSecret("Android secret key", gameAnalytics.androidSecretKey);
}

void TelvioSettingsDebugPanel::Initialize() {
    const Settings& settings = Settings::Instance();
    // The flag lives in the analytics section and the details in Telvio's own, hence the reference
    // to the whole settings object.
    if (!settings.analytics.isTelvioEnabled)
        return Hide();

    AddValue("Server", settings.telvio.PlatformServerName());
    AddSecret("API key", settings.telvio.PlatformApiKey());
}

} // namespace pindra::sdk
