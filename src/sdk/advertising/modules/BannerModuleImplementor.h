#pragma once

#include "sdk/advertising/modules/EventAdsImplementor.h"

#include <optional>

namespace pindra::sdk {

// A banner opens once for each period in which it is both wanted and loaded, however often it refreshes.
class BannerModuleImplementor : public EventAdsImplementor {
public:
    static constexpr Seconds ImpressionMaxWaitingThreshold = 0.5s;

    AdType Type() const final { return AdType::Banner; }
    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    // An override calls these first.
    void Show(const std::string& placement) override;
    virtual void HideBanner() { _isBannerShowInvoked = false; }

protected:
    void Invoke_OnImpressionDataReceive(AdActionParams ad) override;
    void Invoke_OnAdRespond(AdActionParams ad) override;
    void Invoke_OnAdShow(AdActionParams ad) override;
    void Invoke_OnAdHide(AdActionParams ad) override;

    const std::string& CachedPlacement() const { return _cachedPlacement; }

    // Set by the vendor's module once a banner has loaded.
    bool _isBannerReadyToShow = false;

private:
    Task<> CoReportImpression(AdActionParams ad);

    Ref<MainThreadDispatcher> _mainThreadDispatcher;
    std::string _cachedPlacement;
    std::optional<Seconds> _lastSuccessfulResponseTime; // In real time.
    RealTimeWait _impressionEventWaiter;
    bool _isBannerShown = false;
    bool _isBannerShowInvoked = false;
};

} // namespace pindra::sdk
