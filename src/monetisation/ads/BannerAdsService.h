#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/locator/ServiceLocator.h"
#include "monetisation/ads/AdsPlacementKey.h"
#include "sdk/advertising/AdType.h"

namespace pindra::monetisation {

// The banner under a level. A house ad holds its place until the SDK has a banner, and is never seen again after that.
class BannerAdsService final : public Component, public IService {
public:
    explicit BannerAdsService(Ref<SceneObject> mockBanner) : _mockBanner(mockBanner) {}

    // Shows nothing to a player who has bought no-ads.
    void ShowBanner(std::string placement);
    void HideBanner();

private:
    void OnCreate() override;
    void OnDestroy() override { UnRegisterService<BannerAdsService>(); }
    void OnAdLoaded(sdk::AdType adType);

    Ref<SceneObject> _mockBanner;
    bool _isLoadedAds = false;
    bool _isBannerAsked = false; // Behind the house ad.
    std::string _cachedBannerPlacement = AdsPlacementKey::Banner;
};

} // namespace pindra::monetisation
