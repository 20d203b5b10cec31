/*
 * Fills the cards for ad networks, ad units and adapters from the settings singleton. Each card
 * reads its section once, in `Initialize`, and adds its rows in the order of the calls. Missing
 * parts shorten a card: no enabled ads means no module list, and no adapters means no heading for
 * them.
 */
#include "sdk/debug/settings/AdvertisingPanels.h"

#include "engine/core/EnumNames.h"
#include "sdk/advertising/adapters/AmazonAdsAdapter.h"
#include "sdk/settings/Settings.h"
#include "sdk/settings/SingletonScriptableObject.h"

namespace pindra::sdk {
namespace {

// Shown as it stands here, so it has to be changed by hand with the plug-in; the native version
// next to it is asked for at run time.
constexpr char AmazonPluginVersion[] = "1.9.0";

} // namespace

void AdvertisingSettingsDebugPanel::Initialize() {
    const AdvertisingSettings& advertising = Settings::Instance().advertising;
    AddSwitch("Editor", advertising.isEditorAdsEnabled);
    AddSwitch("IronSource", advertising.isIronSourceEnabled);
    AddSwitch("AppLovin", advertising.isAppLovinEnabled);
    if (!advertising.IsAnyAdsEnabled())
        return;

    AddHeading("Modules");
    for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        AddSwitch(EnumName(adType), advertising.IsAdTypeEnabled(adType));
}

void AppLovinSettingsDebugPanel::Initialize() {
    const AppLovinSdkSettings& appLovin = Settings::Instance().appLovin;
    AddSecret("SDK key", appLovin.sdkKey);
    AddValue("AdMob Android app id", AppLovinSdkSettings::AdMobAppLovinSettings().androidAppId);

    AddHeading("Android ad units");
    for (const AdType adType : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        // The lookup gives null for an ad type without a module, and that type then gets no row.
        if (const AdModuleSettings* const module = appLovin.GetAdModuleSettingsForAdType(adType))
            AddValue(EnumName(adType), module->androidModuleId);
    }

    // The adapters come from an asset of their own, not from `Settings`.
    const std::vector<AdapterInfo>& adapters = SingletonScriptableObject<AdaptersData>::Instance().data;
    if (!adapters.empty())
        AddHeading("Adapters");
    for (const AdapterInfo& adapter : adapters)
        AddValue(adapter.name, TargetSpecificVersion(adapter.version));
}

void AmazonSettingsPanel::Initialize() {
    const AmazonSettings& amazon = Settings::Instance().amazon;
    AddValue("Plug-in version", AmazonPluginVersion);
    AddValue("Native version", AmazonSdkHelper::GetNativeApsVersion());
    // An id that is empty for the current platform shows as "-", through `AddValue`.
    AddValue("App id", amazon.appId.CurrentPlatformValue());
    AddValue("Banner slot", amazon.bannerSlotId.CurrentPlatformValue());
    AddValue("Rewarded slot", amazon.rewardSlotId.CurrentPlatformValue());
    AddValue("Interstitial video slot", amazon.interVideoSlotId.CurrentPlatformValue());
    AddValue("Interstitial static slot", amazon.interStaticSlotId.CurrentPlatformValue());
}

// The result is a view into the argument, so the caller's string has to outlive it.
std::string_view TargetSpecificVersion(std::string_view version) {
    // Only three or more "_" mark a joined pair; "8.3.0_43" has one and is returned whole.
    if (std::ranges::count(version, '_') < 3)
        return version;
    // Cuts at the second "_", which keeps the first pair: "8.3.0_43_12.5_40" becomes "8.3.0_43".
    return version.substr(0, version.find('_', version.find('_') + 1));
}

} // namespace pindra::sdk
