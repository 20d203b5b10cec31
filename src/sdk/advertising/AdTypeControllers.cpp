/*
 * Chooses which module shows an ad and starts it. Both kinds of controller take the first
 * available entry of _showableModules, a list the base class fills, and share _isShowing with the
 * base, which clears it when an ad closes or fails with an error. A full-screen caller hears back
 * when the ad closes, a banner caller when it opens.
 */
#include "sdk/advertising/AdTypeControllers.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/modules/BannerModuleImplementor.h"
#include "sdk/advertising/modules/FullScreenModuleImplementor.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

using enum AdActionResultType;

void FullScreenController::Show(const std::string& placement, AdResultCallback callback) {
    // Searched before the checks, so the modules report the need even when an ad is already
    // showing and the request is refused.
    EventAdsImplementor* const module = FindAvailable(placement);
    if (_isShowing || _showableModules.empty()) {
        Answer(callback, NotAvailable);
        return;
    }

    _advertisingHideCallback = callback;
    SetAdvertisingPlacement(placement);
    if (!module) {
        Answer(callback, NotAvailable);
        return;
    }

    // Set before the call: if the module reports an error at once, the base clears the flag, and
    // setting it afterwards would leave it stuck.
    _isShowing = true;
    module->Show(placement);
}

void FullScreenController::Hide(AdResultCallback callback) {
    _isShowing = false;
    Answer(callback, Error);
    LogError("Hide{0} method for I{0} not implemented", NameOf(_adType));
}

EventAdsImplementor* FullScreenController::FindAvailable(const std::string& placement) {
    // The search stops at the first available module, so later ones report no need. The cast is
    // unchecked and relies on the base having picked modules by their type.
    for (EventAdsImplementor* const module : _showableModules) {
        static_cast<FullScreenModuleImplementor*>(module)->AdNeeded(placement);
        if (module->IsAvailable())
            return module;
    }
    return nullptr;
}

void BannerController::Show(const std::string& placement, AdResultCallback callback) {
    if (!placement.empty())
        SetAdvertisingPlacement(placement);

    // The manager asks again, without a callback, when the first banner has loaded. Whoever asked before still waits.
    if (callback || !_isShowing)
        _advertisingHideCallback = callback;

    if (_isShowing) {
        Answer(callback, Success);
    } else if (BannerModuleImplementor* const banner = FindAvailable()) {
        _activeBanner = banner;
        _isShowing = true;
        // Uses the stored placement, so an empty request shows under the last one, or "Unknown" if
        // none was set.
        banner->Show(AdvertisingPlacement());
    } else {
        Answer(callback, NotAvailable);
    }
}

void BannerController::Hide(AdResultCallback callback) {
    // The flag is set only together with _activeBanner, so the pointer is valid here. A second
    // Hide skips the module and still answers Success.
    if (std::exchange(_isShowing, false))
        std::exchange(_activeBanner, nullptr)->HideBanner();
    Answer(callback, Success);
}

void BannerController::AdvertisingServiceOnAdOpened(const AdActionParams& ad) {
    AdvertisingController::AdvertisingServiceOnAdOpened(ad);
    Answer(std::exchange(_advertisingHideCallback, {}), ad.actionResultType);
}

// Unlike the full-screen search, this reports no need to the modules.
BannerModuleImplementor* BannerController::FindAvailable() const {
    const auto module = std::ranges::find_if(_showableModules, &EventAdsImplementor::IsAvailable);
    return module != _showableModules.end() ? static_cast<BannerModuleImplementor*>(*module) : nullptr;
}

} // namespace pindra::sdk
