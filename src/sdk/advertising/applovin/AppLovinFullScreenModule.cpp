/*
 * Runs the load, show and reload cycle shared by interstitials and rewarded videos. Load collects
 * bids, then asks the mediation; success marks the ad loaded, failure schedules another Load, and
 * a failed display loads again at once. The two kinds differ in what follows a close: an
 * interstitial reloads straight from OnHidden, a rewarded video from OnAdClosed.
 */
#include "sdk/advertising/applovin/AppLovinFullScreenModule.h"

#include "sdk/advertising/applovin/AppLovinAdActionParams.h"

namespace pindra::sdk {

using enum AdActionResultType;
using namespace AppLovinAdActionParams;
using services::AdError;
using services::AdInfo;

namespace {

// 2 s after the first failure, doubling up to 64 s.
Seconds RetryDelay(int attempt) {
    // Attempt 1 gives 1 << 1 = 2 s and attempt 3 gives 8 s; from 6 on it stays at 64 s, and the
    // cap also keeps the shift within an int.
    return Seconds(1 << std::min(attempt, 6));
}

} // namespace

template <class Kind>
void AppLovinFullScreenModule<Kind>::Initialize() {
    services::IFullScreenAd& ad = Ad();
    ad.OnLoaded.Subscribe(this, &AppLovinFullScreenModule::OnLoaded);
    ad.OnLoadFailed.Subscribe(this, &AppLovinFullScreenModule::OnLoadFailed);
    ad.OnDisplayFailed.Subscribe(this, &AppLovinFullScreenModule::OnDisplayFailed);
    ad.OnDisplayed.Subscribe(*this, [this](const AdInfo& info) { this->Invoke_OnAdShow(Record(Success, info)); });
    ad.OnClicked.Subscribe(*this, [this](const AdInfo& info) { this->Invoke_OnAdClick(Record(Unknown, info)); });
    ad.OnRevenuePaid.Subscribe(*this, [this](const AdInfo& info) {
        this->Invoke_OnImpressionDataReceive(WithImpressionParameters(this->CreateAdActionParameters(Unknown), info));
    });

    _adUnitId = this->AdvertisingService().GetKeyForCurrentAdType(this->Type()).value();
    Load();
}

template <class Kind>
bool AppLovinFullScreenModule<Kind>::IsAvailable() const {
    // The flag falls when a reload begins, even while bids are still being collected; the SDK must
    // agree as well.
    return _isLoaded && Ad().IsReady(_adUnitId);
}

template <class Kind>
void AppLovinFullScreenModule<Kind>::Show(const std::string& placement) {
    this->Invoke_OnAdTryShow(this->CreateAdActionParameters(Unknown, placement));
    Ad().Show(_adUnitId, placement);
}

template <class Kind>
void AppLovinFullScreenModule<Kind>::Load() {
    // A second call during the bidding is dropped. The routine ends once the request is made, so
    // it does not cover the wait for the answer.
    if (!_loadRoutine.IsRunning())
        _loadRoutine = this->Runner().Run(CoLoad());
}

template <class Kind>
AdActionParams AppLovinFullScreenModule<Kind>::Record(AdActionResultType result, const AdInfo& adInfo) const {
    return WithBaseParameters(this->CreateAdActionParameters(result), adInfo);
}

template <class Kind>
Task<> AppLovinFullScreenModule<Kind>::CoLoad() {
    _isLoaded = false;
    co_await this->AdvertisingService().CoCollectBids(this->Type(), _adUnitId);
    this->Invoke_OnAdRequested(this->CreateAdActionParameters(Unknown));
    Ad().Load(_adUnitId);
}

template <class Kind>
void AppLovinFullScreenModule<Kind>::OnLoaded(const AdInfo& adInfo) {
    _isLoaded = true;
    _retryAttempt = 0;
    this->Invoke_OnAdRespond(Record(Success, adInfo));
}

template <class Kind>
void AppLovinFullScreenModule<Kind>::OnLoadFailed(const AdError& error) {
    _isLoaded = false;
    // Stopping the pending retry leaves at most one timer. The count rises before the delay is
    // worked out, so the first failure uses attempt 1.
    _reloadRoutine.Stop();
    _reloadRoutine = CallAfter(Delay(RetryDelay(++_retryAttempt)), *this, [this] { Load(); });
    this->Invoke_OnAdRespond(WithError(this->CreateAdActionParameters(Error), error));
}

template <class Kind>
void AppLovinFullScreenModule<Kind>::OnDisplayFailed(const AdInfo& adInfo, const AdError& error) {
    this->Invoke_OnAdShow(WithError(Record(Error, adInfo), error));
    Load();
}

template class AppLovinFullScreenModule<InterstitialModuleImplementor>;
template class AppLovinFullScreenModule<RewardedVideoModuleImplementor>;

void AppLovinInterstitialModuleImplementor::Initialize() {
    Ad().OnHidden.Subscribe(*this, [this](const AdInfo& info) {
        const AdActionParams ad = Record(Unknown, info);
        // An interstitial has no reward, so its close counts as a full watch, raised ahead of the
        // hide.
        Invoke_OnAdFullyWatch(ad);
        Invoke_OnAdHide(ad);
        Load();
    });
    AppLovinFullScreenModule::Initialize();
}

void AppLovinRewardedVideoModuleImplementor::Initialize() {
    // No full watch is raised here; that waits for the reward, and EventAdsImplementor reports a
    // close without one as a skip.
    Ad().OnHidden.Subscribe(*this, [this](const AdInfo& info) { Invoke_OnAdHide(Record(Unknown, info)); });
    Ad().OnReceivedReward.Subscribe(*this,
                                    [this](const AdInfo& info) { Invoke_OnAdFullyWatch(Record(Unknown, info)); });
    AppLovinFullScreenModule::Initialize();

    // The close may be held back for a late reward. The controller subscribed earlier, so it hears of it first.
    OnAdClosed.Subscribe(*this, [this](const AdActionParams&) { Load(); });
}

} // namespace pindra::sdk
