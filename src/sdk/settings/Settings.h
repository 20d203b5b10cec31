#pragma once

#include "engine/assets/JsonField.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/container/ServiceInstaller.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/privacy/PrivacyPolicySettings.h"
#include "sdk/settings/CoreSettings.h"

#include <array>

namespace pindra::sdk {

// All the SDK's configuration, a section to a module or vendor. See docs/sdk-settings.md.
struct Settings {
    static constexpr const char* SettingsPath = "config/Vossel/VosselSDKSettings.json";

    // A sprite's name, for the privacy window. Optional.
    std::string appIconTexture;
    CoreSettings core;
    PrivacyPolicySettings privacyPolicy;
    LoggingSettings logging;
    AnalyticsSettings analytics;
    FacebookSDKSettings facebook;
    GameAnalyticsSettings gameAnalytics;
    AppMetricaSettings appMetrica;
    FirebaseSettings firebase;
    AppsFlyerSettings appsFlyer;
    TelvioSettings telvio;
    AdvertisingSettings advertising;
    IronSourceSettings ironSource;
    AppLovinSdkSettings appLovin;
    AdMobSettings adMob;
    AmazonSettings amazon;

    // Read at the first use in a run. Throws `StartupError` when the file is missing or invalid.
    static Settings& Instance();

    static constexpr std::array RequiredFields{"core"};
    void Validate(const JsonField& at) const;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (appIconTexture, core, privacyPolicy, logging, analytics, facebook, gameAnalytics, appMetrica,
                       firebase, appsFlyer, telvio, advertising, ironSource, appLovin, adMob, amazon))

// Binds the sections that are switched on. The others resolve to nothing, which is how their users learn of it.
class SettingsInstaller final : public AbstractServiceInstaller {
public:
    explicit SettingsInstaller(Settings& settings) : _settings(settings) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;

    Settings& _settings;
};

} // namespace pindra::sdk
