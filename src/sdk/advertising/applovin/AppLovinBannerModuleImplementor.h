#pragma once

#include "sdk/advertising/applovin/AppLovinAdvertisingServiceImplementor.h"
#include "sdk/advertising/modules/BannerModuleImplementor.h"

namespace pindra::sdk {

// Creates its banner at the first show. From then on the mediation refreshes it, and retries, by itself.
class AppLovinBannerModuleImplementor final
    : public GenericModule<BannerModuleImplementor, AppLovinAdvertisingServiceImplementor> {
public:
    void Initialize() override;
    bool IsAvailable() const override { return _isBannerAvailable; }
    void Show(const std::string& placement) override;
    void HideBanner() override;

private:
    Task<> CoCreateBanner();
    void OnLoaded(const services::AdInfo& adInfo);

    std::string _adUnitId;
    std::string _bannerAdNetworkName;
    bool _isBannerAvailable = false;
    bool _isBannerSetted = false;
};

} // namespace pindra::sdk
