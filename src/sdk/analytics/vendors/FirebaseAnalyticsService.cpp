/*
 * Starts Firebase, sends it events with typed parameters and connects it to ads and milestones.
 * The start is a chain: `Initialize` asks for a dependency check, `OnDependenciesChecked` opens
 * the default app if the check passed, and `Report` announces the outcome from the dispatcher's
 * queue. Success or failure is therefore known only some time after `Initialize` returns.
 */
#include "sdk/analytics/vendors/FirebaseAnalyticsService.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/ads/AbstractAnalyticsAds.h"
#include "sdk/analytics/game/AnalyticsGame.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/utility/CSharpUtility.h"
#include "sdk/utility/RoutineRunner.h"

namespace pindra::sdk {

using services::FirebaseDependencyStatus;
using services::FirebaseLogLevel;
using services::FirebaseParameter;
using services::IFirebase;

namespace {

class FirebaseAnalyticsAds final : public AbstractAnalyticsAds {
public:
    using AbstractAnalyticsAds::AbstractAnalyticsAds;

    void SendAdImpressionReceived(const AdActionParams& ad) override {
        // Both events below share these properties, so a change here alters both. The currency is
        // fixed, so `ad.revenue` must already be in US dollars.
        const EventProperties properties{
            {"ad_platform", ad.mediationName},
            {"ad_source", ad.adNetworkName},
            {"ad_unit_name", ad.AdTypeName()},
            {"ad_format", ad.adFormatName},
            {"currency", "USD"},
            {"value", ad.revenue},
        };
        Analytics().SendEvent("ad_impression", properties);
        Analytics().SendEvent("custom_ad_impression", properties);
    }
};

class FirebaseInstaller final : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isFirebaseEnabled; }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        const auto adapter = std::make_shared<FirebaseAnalyticsAds>(ads, Service());
        // The adapter is added to the ads service directly for the three types, without the
        // `AddAdsIfEnabled` helper that the AppsFlyer installer uses.
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            ads.AddAnalyticsAds(adapter, adType);
    }

    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<MilestoneAnalyticsGame>(game, Service()));
    }
};

// `Info` maps to the more detailed `Debug`, while the other two keep their names. Any other level
// logs an error and leaves Firebase's level as it was.
void SetFirebaseLogLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return IFirebase::Get().SetLogLevel(FirebaseLogLevel::Debug);
    case LogLevel::Warning:
        return IFirebase::Get().SetLogLevel(FirebaseLogLevel::Warning);
    case LogLevel::Error:
        return IFirebase::Get().SetLogLevel(FirebaseLogLevel::Error);
    default:
        LogError("Unsupported LogLevel");
    }
}

FirebaseParameter ToParameter(const Property& property) {
    // `std::get_if` matches the stored type exactly and converts nothing, so a number held in
    // another type falls through to the text at the end.
    if (const auto* const whole = std::get_if<std::int64_t>(&property.value.Get()))
        return {property.key, *whole};
    if (const auto* const real = std::get_if<double>(&property.value.Get()))
        return {property.key, *real};
    return {property.key, ToText(property.value)};
}

} // namespace

void FirebaseAnalyticsConfiguration::Configure() {
    Vossel::AddInstaller<FirebaseInstaller>();
}

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize Firebase");
    IFirebase::Get().CheckAndFixDependencies(std::bind_front(&FirebaseAnalyticsService::OnDependenciesChecked, this));
}

void FirebaseAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (IsBlank(eventName))
        return;

    std::vector<FirebaseParameter> parameters;
    for (const Property& property : properties) {
        if (property.value.HasValue())
            parameters.push_back(ToParameter(property));
    }
    IFirebase::Get().LogEvent(eventName, parameters);
    // The log call gets the full list, including properties without a value that were left out of
    // `parameters`.
    LogEvent(eventName, properties);
}

void FirebaseAnalyticsService::OnDependenciesChecked(FirebaseDependencyStatus status) {
    // The app is opened only when the dependencies are there, and the log level is set after that.
    // With any other status Firebase stays closed and just the report follows.
    if (status == FirebaseDependencyStatus::Available) {
        IFirebase::Get().OpenDefaultApp();
        SetFirebaseLogLevel(Vossel::Require<LoggingSettings>().CurrentLogLevel());
    }
    // The outcome goes through the dispatcher, so subscribers run from its queue and not inside
    // the Firebase callback, whatever thread that comes on.
    Vossel::Require<MainThreadDispatcher>().Enqueue([this, status] { Report(status); });
}

void FirebaseAnalyticsService::Report(FirebaseDependencyStatus status) {
    if (status != FirebaseDependencyStatus::Available) {
        LogError("Could not resolve all Firebase dependencies: {}", EnumName(status));
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    // Those waiting for Firebase itself are told first, then those waiting for the service. After
    // a failure this event is not raised, so its subscribers must not count on it.
    OnFirebaseDependenciesReady->Raise();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace pindra::sdk
