/*
 * Loads the SDK's settings and decides which of their sections other code can resolve. The
 * installer binds sections of the object it was given, first by the switch of the module and then
 * by that of the vendor.
 */
#include "sdk/settings/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/render/Sprite.h"
#include "sdk/container/ServiceLocator.h"

namespace pindra::sdk {

Settings& Settings::Instance() {
    static RunLocal<std::optional<Settings>> instance;
    // If reading throws, nothing is stored, and the next call tries to read the file again.
    if (!*instance)
        *instance = ReadJsonFile<Settings>(Assets::Path(SettingsPath));
    return **instance;
}

void Settings::Validate(const JsonField& at) const {
    at["appIconTexture"].Require(appIconTexture.empty() || Sprite::Exists(appIconTexture), "the name of a sprite");
}

void SettingsInstaller::Install() {
    // Deduces the section's type from the argument and binds it under that type, which is what
    // users resolve it by.
    const auto bind = [this]<class Section>(Section& section, bool isOn = true) {
        if (isOn)
            Locator().Bind<Section>().FromInstance(section);
    };

    // The whole object is bound too, so sections without a binding of their own here, such as
    // `logging` and `adMob`, can be reached through it.
    bind(_settings);
    bind(_settings.core);
    bind(_settings.privacyPolicy, _settings.core.isPrivacyPolicyEnabled);

    // With the module on but no analytics service enabled, not even the `analytics` section is
    // bound.
    if (_settings.core.isAnalyticsEnabled && _settings.analytics.IsAnyAnalyticsEnabled()) {
        bind(_settings.analytics);
        bind(_settings.telvio, _settings.analytics.isTelvioEnabled);
        bind(_settings.facebook, _settings.analytics.isFacebookEnabled);
        bind(_settings.gameAnalytics, _settings.analytics.isGameAnalyticsEnabled);
        bind(_settings.firebase, _settings.analytics.isFirebaseEnabled);
        bind(_settings.appsFlyer, _settings.analytics.isAppsFlyerEnabled);
        bind(_settings.appMetrica, _settings.analytics.isAppMetricaEnabled);
    }

    if (_settings.core.isAdvertisingEnabled && _settings.advertising.IsAnyAdsEnabled()) {
        bind(_settings.advertising);
        bind(_settings.appLovin, _settings.advertising.isAppLovinEnabled);
        // Amazon goes by the AppLovin switch, so the two sections are bound together or not at
        // all.
        bind(_settings.amazon, _settings.advertising.isAppLovinEnabled);
        bind(_settings.ironSource, _settings.advertising.isIronSourceEnabled);
    }
}

} // namespace pindra::sdk
