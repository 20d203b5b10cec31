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

// The SDK is asked for its banner even behind the house ad, offline too, so that it loads one as soon as it can; the
// first that loads takes the house ad's place.
void BannerAdsService::ShowBanner(std::string placement) {
    _cachedBannerPlacement = std::move(placement);
    if (ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated())
        return;

    if (!_isLoadedAds && services::Network::IsReachable())
        _isLoadedAds = VosselWrapper::IsAdAvailable(AdType::Banner, _cachedBannerPlacement);

    _mockBanner->SetActive(!_isLoadedAds);
    VosselWrapper::DisplayBanner(_cachedBannerPlacement);
}

void BannerAdsService::HideBanner() {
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
