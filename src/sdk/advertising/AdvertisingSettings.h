/*
 * Plain data for the advertising module: which ad sources are switched on, and the keys, unit ids
 * and banner options of the networks. The BOOST_DESCRIBE macros list the fields for reflection, so
 * a new field stays invisible to reflecting code until it is added there too.
 */
#pragma once

#include "engine/core/Color.h"
#include "sdk/advertising/AdType.h"
#include "sdk/settings/SettingValues.h"
#include "services/mediation/IAdMediation.h"

#include <vector>

namespace pindra::sdk {

// Only AppLovin has a service in this program; the other two switches just turn the module on.
struct AdvertisingSettings {
    // Assigning one of these switches directly raises no event; the setters hand the matching
    // event to SetSwitch.
    bool isEditorAdsEnabled = false;
    bool isIronSourceEnabled = false;
    bool isAppLovinEnabled = false;
    // IsAdTypeEnabled combines the whole list, so neither order nor duplicates matter to it.
    std::vector<AdType> supportedAdModules{AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

    // The events are static, so a subscription is not tied to one settings object, and they are
    // left out of the described fields.
    static inline SwitchChanged OnEditorAdsAvailabilityStatusChanged;
    static inline SwitchChanged OnIronSourceAvailabilityStatusChanged;
    static inline SwitchChanged OnAppLovinAvailabilityStatusChanged;

    void SetEditorAdsEnabled(bool isOn) { SetSwitch(isEditorAdsEnabled, isOn, OnEditorAdsAvailabilityStatusChanged); }
    void SetIronSourceEnabled(bool isOn) {
        SetSwitch(isIronSourceEnabled, isOn, OnIronSourceAvailabilityStatusChanged);
    }
    void SetAppLovinEnabled(bool isOn) { SetSwitch(isAppLovinEnabled, isOn, OnAppLovinAvailabilityStatusChanged); }

    // One switch is enough for the module installer, provided Core().isAdvertisingEnabled is set
    // as well.
    bool IsAnyAdsEnabled() const { return isAppLovinEnabled || isIronSourceEnabled || isEditorAdsEnabled; }

    // For a combination, whether all its kinds are.
    bool IsAdTypeEnabled(AdType adType) const;
};
BOOST_DESCRIBE_STRUCT(AdvertisingSettings, (),
                      (isEditorAdsEnabled, isIronSourceEnabled, isAppLovinEnabled, supportedAdModules))

struct AdMobSettings {
    std::string iosAppId;
    std::string androidAppId;

    // Compares both ids, so a difference on either platform makes two settings unequal.
    bool operator==(const AdMobSettings&) const = default;
};
BOOST_DESCRIBE_STRUCT(AdMobSettings, (), (iosAppId, androidAppId))

using services::BannerPosition;

// The ad unit of one kind of ad.
struct AdModuleSettings {
    // None until set, so a blank entry is not found when a real kind is looked up.
    AdType adType = AdType::None;
    std::string iosModuleId;
    std::string androidModuleId;
};
BOOST_DESCRIBE_STRUCT(AdModuleSettings, (), (adType, iosModuleId, androidModuleId))

struct AppLovinSdkSettings {
    std::string sdkKey;
    // One entry for each kind, with empty ids. The lookup therefore succeeds for all three by
    // default, and a non-null result does not mean that an ad unit id has been filled in.
    std::vector<AdModuleSettings> adModulesSettings{
        {.adType = AdType::Banner}, {.adType = AdType::Interstitial}, {.adType = AdType::RewardedVideo}};
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    Color bannerBackgroundColor = Color::Clear();

    // Null when the list has no entry for the kind.
    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType adType) const;
    // Static, since the ids come from the global Settings and not from this struct;
    // IronSourceSettings reads the same record.
    static const AdMobSettings& AdMobAppLovinSettings();
};
BOOST_DESCRIBE_STRUCT(AppLovinSdkSettings, (), (sdkKey, adModulesSettings, bannerPosition, bannerBackgroundColor))

enum class IronSourceSdkBannerPosition { Top = 1, Bottom };
BOOST_DESCRIBE_ENUM(IronSourceSdkBannerPosition, Top, Bottom)

enum class IronSourceSdkBannerSize { Banner, Large, Rectangle, Smart };
BOOST_DESCRIBE_ENUM(IronSourceSdkBannerSize, Banner, Large, Rectangle, Smart)

struct IronSourceSettings {
    std::string iosAppKey;
    std::string androidAppKey;
    // The enumerators start at 1 (Top is 1, Bottom is 2), so a zeroed value would name neither;
    // the default has to be explicit.
    IronSourceSdkBannerPosition bannerPosition = IronSourceSdkBannerPosition::Bottom;
    IronSourceSdkBannerSize bannerSize = IronSourceSdkBannerSize::Smart;

    static const AdMobSettings& AdMobIronSourceSettings();
};
BOOST_DESCRIBE_STRUCT(IronSourceSettings, (), (iosAppKey, androidAppKey, bannerPosition, bannerSize))

struct AmazonSettings {
    PlatformSpecificStringSetting appId;
    PlatformSpecificStringSetting bannerSlotId;
    PlatformSpecificStringSetting rewardSlotId;
    // The interstitial has two slots: AmazonAdsAdapter tries the video one first and turns to the
    // static one only when that brings no response.
    PlatformSpecificStringSetting interVideoSlotId;
    PlatformSpecificStringSetting interStaticSlotId;
};
BOOST_DESCRIBE_STRUCT(AmazonSettings, (), (appId, bannerSlotId, rewardSlotId, interVideoSlotId, interStaticSlotId))

struct AdapterInfo {
    std::string name;
    std::string version;
};
BOOST_DESCRIBE_STRUCT(AdapterInfo, (), (name, version))

// The ad networks' adapters in this build, for the debug tools: an asset of its own, see `SingletonScriptableObject`.
struct AdaptersData {
    std::vector<AdapterInfo> data;
};
BOOST_DESCRIBE_STRUCT(AdaptersData, (), (data))

} // namespace pindra::sdk
