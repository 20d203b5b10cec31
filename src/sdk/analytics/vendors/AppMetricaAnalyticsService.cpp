/*
 * Installs AppMetrica when the settings enable it and forwards game, ad and level events to its
 * SDK. `Configure` registers the installer, whose hooks hand the bound service to the ads and game
 * analytics. Events then pass through `SendEvent`, which reports them by name with the properties
 * as JSON.
 */
#include "sdk/analytics/vendors/AppMetricaAnalyticsService.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/game/AnalyticsGame.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/utility/CSharpUtility.h"
#include "services/analytics/IAppMetrica.h"

namespace pindra::sdk {

using services::IAppMetrica;

namespace {

class AppMetricaAnalyticsGame final : public EveryLevelAnalyticsGame {
public:
    explicit AppMetricaAnalyticsGame(IAnalytics& analytics) : EveryLevelAnalyticsGame(analytics) {}
};

class AppMetricaInstaller final : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isAppMetricaEnabled; }

    void InstallAnalyticsAds(IAnalyticsAdsService&) override { AddAdsWithCounters(Service()); }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<AppMetricaAnalyticsGame>(Service()));
    }
};

} // namespace

void AppMetricaAnalyticsConfiguration::Configure() {
    Vossel::AddInstaller<AppMetricaInstaller>();
}

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppMetrica");
    IAppMetrica::Get().Activate({.apiKey = Vossel::Require<AppMetricaSettings>().apiKey,
                                 .logs = Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled()});
    // `Activate` is given no callback, so success is reported as soon as it returns.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (IsBlank(eventName))
        return;

    IAppMetrica& appMetrica = IAppMetrica::Get();
    // An event without properties goes through the overload that takes only a name, so no empty
    // JSON is attached to it.
    if (properties.IsEmpty())
        appMetrica.ReportEvent(eventName);
    else
        appMetrica.ReportEvent(eventName, ToJson(properties));
    LogEvent(eventName, properties);
    // The buffer is sent after each event, so an event does not wait for others to fill a batch.
    appMetrica.SendEventsBuffer();
}

} // namespace pindra::sdk
