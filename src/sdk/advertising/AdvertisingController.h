#pragma once

#include "sdk/advertising/modules/EventAdsImplementor.h"

namespace pindra::sdk {

class IAnalyticsAds;
class IAnalyticsAdsService;

// In charge of one kind of ad across the mediation services. It hears each service's first module of that kind from the
// start, logs its events and passes them on to analytics and the manager; it shows through a module only once the
// module's service has started.
class AdvertisingController : public Trackable {
public:
    void Initialize(const std::vector<IAdvertisingService*>& services);

    virtual bool IsAvailable(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, AdResultCallback callback) = 0;
    virtual void Hide(AdResultCallback callback) = 0;

    // On screen, or about to be.
    bool IsShowing() const { return _isShowing; }

    // Of the current or last show.
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }

    AdEvent OnAdRespond;
    AdEvent OnAdRequested;
    AdEvent OnAdTryShow;
    AdEvent OnAdOpened;
    AdEvent OnAdClosed;
    AdEvent OnAdClick;
    AdEvent OnAdsFullyWatch;

protected:
    explicit AdvertisingController(AdType adType) : _adType(adType) {}

    virtual void AdvertisingServiceOnAdOpened(const AdActionParams& ad);

    const AdType _adType;
    std::vector<EventAdsImplementor*> _showableModules;
    AdResultCallback _advertisingHideCallback;
    bool _isShowing = false;

private:
    using Report = void (IAnalyticsAds::*)(const AdActionParams&);

    void Listen(EventAdsImplementor& module);
    void OnModuleRequested(const AdActionParams& ad);
    void OnModuleResponded(const AdActionParams& ad);
    void OnModuleTriedToShow(const AdActionParams& ad);
    void OnModuleClicked(const AdActionParams& ad);
    void OnModuleFullyWatched(const AdActionParams& ad);
    void OnModuleClosed(const AdActionParams& ad);
    void OnModuleNeeded(const AdActionParams& ad);
    void OnModuleImpression(const AdActionParams& ad);
    void Send(Report report, const AdActionParams& ad) const;

    std::string _advertisingPlacement = "Unknown";
    IAnalyticsAdsService* _analyticsAdsService = nullptr;
};

// By value, since a callback may make the request that replaces it.
inline void Answer(AdResultCallback callback, AdActionResultType result) {
    if (callback)
        callback(result);
}

} // namespace pindra::sdk
