/*
 * Turns the mediation's banner callbacks into module events, and shows or hides one banner whose
 * creation starts at the first Show. Creation waits for outside bids, so a load can come well
 * after Show has returned; BannerModuleImplementor then raises the open event from the load
 * instead.
 */
#include "sdk/advertising/applovin/AppLovinBannerModuleImplementor.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/applovin/AppLovinAdActionParams.h"

namespace pindra::sdk {

using enum AdActionResultType;
using namespace AppLovinAdActionParams;
using services::AdInfo;

namespace {

services::IBannerAd& Banner() {
    return services::IAdMediation::Get().Banner();
}

} // namespace

void AppLovinBannerModuleImplementor::Initialize() {
    Banner().OnLoaded.Subscribe(this, &AppLovinBannerModuleImplementor::OnLoaded);
    Banner().OnLoadFailed.Subscribe(*this, [this](const services::AdError& error) {
        Invoke_OnAdRespond(WithError(CreateAdActionParameters(Error), error));
    });
    Banner().OnClicked.Subscribe(*this, [this](const AdInfo& info) {
        Invoke_OnAdClick(WithBaseParameters(CreateAdActionParameters(Success), info));
    });
    Banner().OnRevenuePaid.Subscribe(*this, [this](const AdInfo& info) {
        Invoke_OnImpressionDataReceive(WithImpressionParameters(CreateAdActionParameters(Unknown), info));
    });

    _adUnitId = AdvertisingService().GetKeyForCurrentAdType(AdType::Banner).value();
    _isBannerAvailable = true;
}

void AppLovinBannerModuleImplementor::Show(const std::string& placement) {
    BannerModuleImplementor::Show(placement);
    if (!std::exchange(_isBannerSetted, true))
        Runner().Run(CoCreateBanner());

    Invoke_OnAdTryShow(CreateAdActionParameters(Unknown, CachedPlacement()));
    Banner().Show(_adUnitId);
    Banner().SetPlacement(_adUnitId, CachedPlacement());

    // Before the first load the base drops this event; on a show after a hide it goes out, with
    // the network of the last load.
    AdActionParams opened = CreateAdActionParameters(Success, CachedPlacement());
    opened.adNetworkName = _bannerAdNetworkName;
    Invoke_OnAdShow(std::move(opened));
}

void AppLovinBannerModuleImplementor::HideBanner() {
    // Clears the wish first, so a refresh that loads while hidden does not open the banner again.
    BannerModuleImplementor::HideBanner();
    Banner().Hide(_adUnitId);
    Invoke_OnAdHide(CreateAdActionParameters(Unknown, CachedPlacement()));
}

Task<> AppLovinBannerModuleImplementor::CoCreateBanner() {
    co_await AdvertisingService().CoCollectBids(AdType::Banner, _adUnitId);
    Invoke_OnAdRequested(CreateAdActionParameters(Unknown));

    const AppLovinSdkSettings& settings = Vossel::Require<AppLovinSdkSettings>();
    Banner().Create(_adUnitId, settings.bannerPosition);
    // Read after the wait, so a Show made meanwhile with another placement counts.
    Banner().SetPlacement(_adUnitId, CachedPlacement());
    Banner().SetBackgroundColor(_adUnitId, settings.bannerBackgroundColor);
}

void AppLovinBannerModuleImplementor::OnLoaded(const AdInfo& adInfo) {
    _bannerAdNetworkName = adInfo.networkName;
    // Must be set before the respond event, since that goes on to Invoke_OnAdShow, which drops the
    // opening while this is false.
    _isBannerReadyToShow = true;
    Invoke_OnAdRespond(WithBaseParameters(CreateAdActionParameters(Success), adInfo));
}

} // namespace pindra::sdk
