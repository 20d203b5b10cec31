/*
 * Turns the SDK's ad callbacks into coroutines that a caller can await. A show clears its flags,
 * starts the ad and checks the flags each frame until a callback sets them; in skip mode the
 * service calls the same handlers itself after a short delay. The flags belong to the service and
 * not to a show, so two overlapping shows of one kind would mix their results. Both kinds share
 * the time from which the next interstitial is allowed.
 */
#include "monetisation/ads/VideoAdsService.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "sdk/wrapper/VosselWrapper.h"
#include "services/Network.h"

namespace pindra::monetisation {

using economy::PopupName::LoadingPopup;
using sdk::AdType;
namespace VosselWrapper = sdk::VosselWrapper;

namespace {

constexpr Seconds SkippedAdLength = 500ms;

// The SDK may report a reward after the close.
constexpr Seconds LateRewardGrace = 300ms;

} // namespace

void VideoAdsService::Load() {
    // No timeout is added, so the first interstitial of a run isn't held back by it.
    SetupTimeNextInterstitialAllowed(false);
    VosselWrapper::SubscribeOnAdClosed(_whileLoaded, [this](AdType adType) { OnAdClosed(adType); });
    VosselWrapper::SubscribeOnAdShowFailed(_whileLoaded, [this](AdType adType) { OnAdShowFailed(adType); });
    VosselWrapper::SubscribeOnRewardedVideoAdRewarded(_whileLoaded, [this] { OnRewardVideoAdRewarded(); });
    RegisterService<VideoAdsService>(this);
}

void VideoAdsService::UnLoad() {
    UnRegisterService<VideoAdsService>();
    // The callbacks capture this, so their subscriptions must end with the service.
    _whileLoaded.Reset();
}

bool VideoAdsService::IsInternetAvailable() {
    return services::Network::IsReachable();
}

bool VideoAdsService::IsRewardedAdAvailable(std::string_view placement) const {
    // Skip mode stands in for the SDK's answer but not for the network check.
    return IsInternetAvailable() &&
           (VosselWrapper::IsAdAvailable(AdType::RewardedVideo, std::string(placement)) || IsSkipAds());
}

void VideoAdsService::SetupTimeNextInterstitialAllowed(bool isAddTimeout) {
    const Seconds timeout(economy::EconomicsConfig::Current().AdsConfig.InterstitialTimeoutInSecConfig.GetValue());
    // With a timeout of 45, an ad that ends at 100 s allows the next interstitial from 145 s on.
    // The configuration is read on each call, so a changed timeout applies from the next ad.
    _appTimeNextInterstitialAllowed = Time::RealNow() + (isAddTimeout ? timeout : 0s);
}

Task<InterAdsAns> VideoAdsService::AsyncShowInterstitial(std::string placement, bool isUseLoadingPopup) {
    // A refusal returns before the popup opens and before any flag changes, so it leaves nothing
    // to undo.
    if (Time::RealNow() < _appTimeNextInterstitialAllowed || !IsInternetAvailable() ||
        !VosselWrapper::IsAdAvailable(AdType::Interstitial, placement))
        co_return InterAdsAns{.IsShown = false};

    if (isUseLoadingPopup)
        UI::Instance()->OpenPopup(LoadingPopup);
    // Cleared before the show starts, because a callback that came during the call would otherwise
    // be erased and the loop below would never end.
    _isAdCompletedInterstitial = _isAdShowFailedInterstitial = false;
    if (IsSkipAds()) {
        co_await Delay(SkippedAdLength);
        OnAdClosed(AdType::Interstitial);
    } else {
        VosselWrapper::ShowInterstitialVideo(placement);
    }
    while (!_isAdCompletedInterstitial)
        co_await NextFrame();

    // A failure also sets the completed flag, to end the wait, so this second flag tells the two
    // apart. A failed show leaves the allowed time alone, and another may be tried at once.
    const bool isShown = !_isAdShowFailedInterstitial;
    if (isShown) {
        SetupTimeNextInterstitialAllowed(true);
        DispatchMessage(MessageVideoAdsShownInterstitialSuccessfully());
    }
    if (isUseLoadingPopup)
        UI::Instance()->ClosePopup(LoadingPopup);
    co_return InterAdsAns{isShown};
}

Task<RewardAdsAns> VideoAdsService::AsyncShowRewarded(std::string placement) {
    if (!IsRewardedAdAvailable(placement))
        co_return RewardAdsAns{.IsRewarded = false};

    UI::Instance()->OpenPopup(LoadingPopup);
    _isAdClosedReward = _isAdRewardedReward = _isAdShowFailedReward = false;
    _isShowingRewarded = true;
    // Covers every way out, including a coroutine destroyed while it waits: held writes left
    // behind would keep later saves from storage. The reference is tested because the service
    // itself may be gone by then. After a normal return the transaction has already moved into the
    // answer, and the reset finds nothing.
    const ScopeExit neverHeldBeyondTheShow([self = Ref(this)] {
        if (self) {
            self->_isShowingRewarded = false;
            self->_writesHeldUntilPaid.reset();
        }
    });
    if (IsSkipAds()) {
        co_await Delay(SkippedAdLength);
        OnRewardVideoAdRewarded();
    } else {
        VosselWrapper::ShowRewardVideo(placement);
    }
    // A close ends the wait as well as a reward does, since a player may leave the video early and
    // earn nothing.
    while (!_isAdRewardedReward && !_isAdShowFailedReward && !_isAdClosedReward)
        co_await NextFrame();
    // If the close comes first and the reward 200 ms later, the flag is set during this delay and
    // the player is still paid.
    if (!_isAdRewardedReward)
        co_await Delay(LateRewardGrace);

    // A watched video also pushes back the next interstitial; one closed early or failed does not.
    if (_isAdRewardedReward)
        SetupTimeNextInterstitialAllowed(true);
    UI::Instance()->ClosePopup(LoadingPopup);
    // The exchange empties the member, so the answer's copies alone decide when the writes are
    // released.
    co_return RewardAdsAns{.IsRewarded = _isAdRewardedReward,
                           .WritesHeldUntilPaid = std::exchange(_writesHeldUntilPaid, nullptr)};
}

void VideoAdsService::OnAdClosed(AdType adType) {
    if (adType == AdType::RewardedVideo) {
        _isAdClosedReward = true;
    } else if (adType == AdType::Interstitial) {
        _isAdCompletedInterstitial = true;
        // The callback carries just the kind of ad, so the placement is fetched from the wrapper.
        ResolveService<AnalyticsWrapperService>().AdsCompleteShowInterstitial(VosselWrapper::InterstitialPlacement());
    }
}

void VideoAdsService::OnAdShowFailed(AdType adType) {
    if (adType == AdType::RewardedVideo)
        _isAdShowFailedReward = true;
    else if (adType == AdType::Interstitial)
        _isAdCompletedInterstitial = _isAdShowFailedInterstitial = true;
}

// The advertising layer has counted the video, and that count waits for the reward.
void VideoAdsService::OnRewardVideoAdRewarded() {
    // Writes are held only during a show, as a reward arriving after it has no answer to release
    // them. A repeated reward keeps the transaction already open.
    if (_isShowingRewarded && !_writesHeldUntilPaid)
        _writesHeldUntilPaid = std::make_shared<const Preferences::Transaction>();
    // Set after the transaction is open, so that the waiting show finds both together.
    _isAdRewardedReward = true;
    ResolveService<AnalyticsWrapperService>().AdsCompleteShowRewarded(VosselWrapper::RewardPlacement());
}

} // namespace pindra::monetisation
