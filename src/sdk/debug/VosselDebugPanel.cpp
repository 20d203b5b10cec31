/*
 * Links the debug panel's buttons and toggle to the advertising, application and crash calls
 * behind them. The ad handlers tag their requests with a placement built from the stored level.
 * The auto-update choice sits outside the component; a starting panel reads it into its toggle and
 * labels, and each change goes back there and on to the labels.
 */
#include "sdk/debug/VosselDebugPanel.h"

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/VosselAdvertising.h"
#include "sdk/device/AppUtility.h"

namespace pindra::sdk {
namespace {

constexpr char LevelPlayerPrefsKey[] = "Vossel.Level";

struct AdsStatus {
    bool isAutoUpdated = true;
};

RunLocal<AdsStatus> adsStatus;

} // namespace

std::string VosselDebugPanel::Placement() {
    // Level 1 stands in when none is stored: a stored 7 gives "debug_panel_7", no value gives
    // "debug_panel_1".
    return fmt::format("debug_panel_{}", Preferences::GetInt(LevelPlayerPrefsKey, 1));
}

void VosselDebugPanel::ShowInterstitial() {
    VosselAdvertising::ShowInterstitialVideo(Placement());
}

void VosselDebugPanel::ShowRewarded() {
    VosselAdvertising::ShowRewardVideo(Placement());
}

void VosselDebugPanel::DisplayBanner() {
    VosselAdvertising::DisplayBanner(Placement());
}

void VosselDebugPanel::HiddeBanner() {
    VosselAdvertising::HideBanner();
}

void VosselDebugPanel::IronSourceValidation() {
    VosselAdvertising::ValidateIntegration();
}

void VosselDebugPanel::ResetSaves() {
    Application::QuitAfresh();
}

void VosselDebugPanel::ForceException() {
    Vossel::Require<AppUtility>().ForceCrash("VosselSDK Test Crash");
}

void VosselDebugPanel::ToggleAdsStatusAutoUpdate(bool isOn) {
    // Stores the new state and compares the old one in one step, so an unchanged toggle doesn't
    // touch the labels.
    if (std::exchange(adsStatus->isAutoUpdated, isOn) == isOn)
        return;
    for (const auto& [adType, label] : _parts.availabilityLabels)
        label->SetAutoUpdatingEnabled(isOn);
}

void VosselDebugPanel::OnStart() {
    _parts.window->CloseClicked.Subscribe(this, &VosselDebugPanel::ClosePanel);
    // Set before the handler is subscribed, so that showing the stored state doesn't count as a
    // click.
    _parts.autoUpdateToggle->SetOn(adsStatus->isAutoUpdated);
    _parts.autoUpdateToggle->OnIsEnabledChanged.Subscribe(this, &VosselDebugPanel::ToggleAdsStatusAutoUpdate);

    for (const AvailabilityLabelByAdType& entry : _parts.availabilityLabels) {
        // The label's query copies the ad type instead of referring to the entry, and builds the
        // placement anew at each call, so it follows a level change.
        entry.label->Initialize(
            [adType = entry.adType] { return VosselAdvertising::IsAdAvailable(adType, Placement()); },
            adsStatus->isAutoUpdated);
    }
}

} // namespace pindra::sdk
