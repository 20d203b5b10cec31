/*
 * Holds the manager's state: a controller and a set of locks for each kind of ad, and whether the
 * game wants a banner. ResolveDependencies must come before Initialize, which works through the
 * stored locator. Until then the controllers are null, so the kinds count as unavailable and not
 * showing.
 */
#pragma once

#include "sdk/advertising/IAdvertisingManager.h"
#include "sdk/container/ServiceLocator.h"
#include "sdk/container/ServicesInitializer.h"

#include <set>

namespace pindra::sdk {

class AdvertisingController;

class AdvertisingManager final : public ServicesInitializer, public IAdvertisingManager, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override { _serviceLocator = &serviceLocator; }

    void Initialize() override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return _banner.IsShowing(); }
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType type, const std::string& placement, AdResultCallback callback) override;
    void TryHideAdByModule(AdType type, AdResultCallback callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    void ValidateIntegration() override;

private:
    struct Kind {
        AdvertisingController* controller = nullptr; // Null before `Initialize`, or when none is bound.
        // The kind is free only when this is empty. A multiset lets two holders use the same
        // reason without one unlock releasing both.
        std::multiset<std::string> lockReasons;

        bool IsShowing() const;
    };

    // Null, with an error, for anything but the three kinds.
    template <class Self>
    static auto* KindOf(Self& self, AdType adType);

    IAdvertisingService* FindService(const std::type_info& type) const override;
    void Adopt(Kind& kind, AdvertisingController* controller, const std::vector<IAdvertisingService*>& services);
    void ReportStart(IAdvertisingService& service);
    void UpdateBannerVisibility(AdResultCallback callback = {});

    // Borrowed, so it must outlive the manager's use of it.
    ServiceLocator* _serviceLocator = nullptr;
    Kind _banner;
    Kind _interstitial;
    Kind _rewardedVideo;
    // What the game last asked for, not what is on screen: it stays true while a lock or a
    // full-screen ad hides the banner.
    bool _isNeedShowBanner = false;
};

} // namespace pindra::sdk
