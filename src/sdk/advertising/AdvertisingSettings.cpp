/*
 * Answers lookups on the advertising settings; both mediations read the same AdMob ids from the
 * global Settings.
 */
#include "sdk/advertising/AdvertisingSettings.h"

#include "sdk/settings/Settings.h"

#include <algorithm>

namespace pindra::sdk {

bool AdvertisingSettings::IsAdTypeEnabled(AdType adType) const {
    AdType supported = AdType::None;
    for (const AdType kind : supportedAdModules)
        supported = supported | kind;
    // Adding a kind that is already in changes nothing. With Banner and Interstitial supported,
    // Banner | RewardedVideo adds something new and gives false.
    return (supported | adType) == supported;
}

const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType adType) const {
    // If a kind is listed twice, the first entry wins.
    const auto entry = std::ranges::find(adModulesSettings, adType, &AdModuleSettings::adType);
    return entry != adModulesSettings.end() ? &*entry : nullptr;
}

const AdMobSettings& AppLovinSdkSettings::AdMobAppLovinSettings() {
    return Settings::Instance().adMob;
}

const AdMobSettings& IronSourceSettings::AdMobIronSourceSettings() {
    return Settings::Instance().adMob;
}

} // namespace pindra::sdk
