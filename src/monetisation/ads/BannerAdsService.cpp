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

// A banner needs no network to be asked for, so the SDK is asked behind the house ad too, whenever it has a banner to
// show; it loads one as soon as it can, and the first that loads takes the house ad's place.
void BannerAdsService::ShowBanner(std::string placement) {
    _cachedBannerPlacement = std::move(placement);
    if (ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated())
        return;

    if (!_isLoadedAds) {
        _isBannerAsked = VosselWrapper::IsAdAvailable(AdType::Banner, _cachedBannerPlacement);
        _isLoadedAds = _isBannerAsked && services::Network::IsReachable();
    }
    _mockBanner->SetActive(!_isLoadedAds);
    if (_isLoadedAds || _isBannerAsked)
        VosselWrapper::DisplayBanner(_cachedBannerPlacement);
}

void BannerAdsService::HideBanner() {
    if (std::exchange(_isBannerAsked, false) || _isLoadedAds)
        VosselWrapper::HideBanner();
    _mockBanner->SetActive(false);
}

void BannerAdsService::OnAdLoaded(AdType adType) {
    if (adType != AdType::Banner || _isLoadedAds)
        return;

    _isLoadedAds = true;
    if (_mockBanner->IsActiveSelf())
        ShowBanner(_cachedBannerPlacement);
    else
        HideBanner();
}

} // namespace pindra::monetisation
