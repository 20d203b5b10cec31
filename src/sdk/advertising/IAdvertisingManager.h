#pragma once

// Advertising has four layers. A mediation service has a module for each kind of ad, which turns the vendor's callbacks
// into nine events. A controller for each kind listens to those modules, reports to analytics and knows what is
// showing. The manager decides what may show. `VosselAdvertising` is the manager's face towards the game.

#include "sdk/advertising/AdActionParams.h"
#include "sdk/container/Initializable.h"

#include <typeinfo>

namespace pindra::sdk {

class IAdvertisingService;

struct AdvertisingManagerSettings {
    bool isTrackingEnabled = false;
};

// For anything but one of the three kinds, an operation logs an error and answers neutrally.
class IAdvertisingManager : public virtual IInitializationResultNotifier {
public:
    virtual void Initialize() = 0;

    // Nothing is available while a full-screen ad shows; offline, only the banner is.
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;

    // The callback learns of a refusal at once. Otherwise it learns how a full-screen ad ended, or that the banner
    // opened. A banner that cannot show yet stays wanted until it is hidden.
    virtual void TryShowAdByModule(AdType type, const std::string& placement, AdResultCallback callback) = 0;
    virtual void TryHideAdByModule(AdType type, AdResultCallback callback) = 0;

    // A kind is unavailable until every lock has had its unlock. Only the banner is taken off the screen.
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;

    virtual void ValidateIntegration() = 0;

    // Null, with an error, unless that service has started.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }

    AdEvent OnAdRespond; // A load ended, well or not.
    AdEvent OnAdTryShow;
    AdEvent OnAdOpened; // Or failed to.
    AdEvent OnAdClosed;
    AdEvent OnAdClicked;
    AdEvent OnAdsFullyWatch;

private:
    virtual IAdvertisingService* FindService(const std::type_info& type) const = 0;
};

} // namespace pindra::sdk
