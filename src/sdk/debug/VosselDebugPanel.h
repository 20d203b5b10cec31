#pragma once

#include "framework/debug/DebugWindow.h"
#include "sdk/advertising/AdType.h"
#include "sdk/debug/DebugControls.h"

#include <string>
#include <vector>

namespace pindra::sdk {

// What the buttons of the SDK's debug panel do.
class VosselDebugPanel final : public Component {
public:
    struct AvailabilityLabelByAdType {
        AdType adType = AdType::None;
        Ref<AvailabilityLabel> label;
    };

    struct Parts {
        Ref<DebugWindow> window;
        std::vector<AvailabilityLabelByAdType> availabilityLabels;
        Ref<ToggleButton> autoUpdateToggle;
    };

    explicit VosselDebugPanel(Parts parts) : _parts(std::move(parts)) {}

    static std::string Placement();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void DisplayBanner();
    static void HiddeBanner();
    static void IronSourceValidation();

    // Both end the run.
    static void ResetSaves();
    static void ForceException();

    // It holds for the panels that are opened later, too.
    void ToggleAdsStatusAutoUpdate(bool isOn);

    void OpenView(int id) { _parts.window->ShowTab(id); }
    void ClosePanel() { Object().Destroy(); }

private:
    void OnStart() override;

    Parts _parts;
};

} // namespace pindra::sdk
