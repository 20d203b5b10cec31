#include "monetisation/ads/BannerAdsService.h"

#include "framework/saves/SaveLoadService.h"
#include "monetisation/ads/SaveDataAds.h"
#include "sdk/wrapper/VosselWrapper.h"
#include "services/Network.h"

namespace pindra::monetisation {

using sdk::AdType;
namespace VosselWrapper = sdk::VosselWrapper;

void BannerAdsService::OnCreate() {
    RegisterService<BannerAdsService>(this);
    VosselWrapper::SubscribeOnAdLoaded(*this, [this](AdType adType) { OnAdLoaded(adType); });
}

void BannerAdsService::ShowBanner(std::string placement) {
    _cachedBannerPlacement = std::move(placement);
    if (ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated())
        return;

    if (!_isLoadedAds && services::Network::IsReachable())
        _isLoadedAds = VosselWrapper::IsAdAvailable(AdType::Banner, _cachedBannerPlacement);

    _mockBanner->SetActive(!_isLoadedAds);
    if (_isLoadedAds)
        VosselWrapper::DisplayBanner(_cachedBannerPlacement);
}

void BannerAdsService::HideBanner() {
    if (_isLoadedAds)
        VosselWrapper::HideBanner();
    else
        _mockBanner->SetActive(false);
}

void BannerAdsService::OnAdLoaded(AdType adType) {
    if (adType != AdType::Banner || _isLoadedAds)
        return;

    _isLoadedAds = true;
    if (_mockBanner->IsActiveSelf()) {
        _mockBanner->SetActive(false);
        ShowBanner(_cachedBannerPlacement);
    } else {
        HideBanner();
    }
}

} // namespace pindra::monetisation
