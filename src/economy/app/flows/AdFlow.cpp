/*
 * Decides whether an ad may be shown, runs it and hands out the reward that may follow an
 * interstitial. The exits and the restart go through a common helper that waits for the end of the
 * frame, then through the permission check, then through a guard that lets one ad run at a time.
 * Rewarded ads take only the guard.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/rewards/UIAcquireSingleRewardPopup.h"
#include "engine/core/ScopeExit.h"
#include "framework/saves/SaveLoadService.h"
#include "framework/ui/UI.h"
#include "monetisation/ads/AdsMinDelayService.h"
#include "monetisation/ads/AdsPlacementKey.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy {

using namespace monetisation;

// The video service has one set of flags for all its callers, so a second request would share the first one's reward.
template <class Answer>
Task<Answer> EconomicsApp::AsyncShowAlone(Task<Answer> show) {
    // A refused caller gets a value-initialised answer at once. Nothing is awaited between this
    // check and setting the flag, so no other coroutine on this thread can slip in between.
    if (_isShowingAd)
        co_return {};

    _isShowingAd = true;
    // Also runs when the show throws or the coroutine is destroyed while waiting; a flag left set
    // would refuse every later ad. The controller may be gone by then, hence the `Ref`.
    const ScopeExit release([self = Ref(this)] {
        if (self)
            self->_isShowingAd = false;
    });
    co_return co_await show;
}

bool EconomicsApp::IsInterstitialAllowed(bool isCompareWithPreviousLevelNumber) const {
    const AdsConfig& ads = _parts.economicsConfig.AdsConfig;
    // With a minimum of 5, level 5 passes as 5 >= 5, but comparing with the previous level gives
    // 4, so ads begin at level 6. In `Delay` mode the level number plays no part.
    const bool haveBegun =
        ads.InterStartPoint == AdsConfig::InterStartPointType::Delay
            ? ResolveService<AdsMinDelayService>().IsReachedMinDelay()
            : LevelNumber() - (isCompareWithPreviousLevelNumber ? 1 : 0) >= ads.MinLevelNumberToShowInterstitial;
    return ads.IsEnabledAnyInters && haveBegun &&
           !ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated();
}

Task<InterAdsAns> EconomicsApp::AsyncShowInterstitial(AdsEntryConfigInter interConfig, std::string interPlacement,
                                                      std::string rewardAnalyticsPlacement, bool isUseLoadingPopup,
                                                      bool isCompareWithPreviousLevelNumber) {
    if (!IsInterstitialAllowed(isCompareWithPreviousLevelNumber))
        co_return {};

    const InterAdsAns answer = co_await AsyncShowAlone(
        ResolveService<VideoAdsService>().AsyncShowInterstitial(std::move(interPlacement), isUseLoadingPopup));

    if (const RewardConfig* const reward = answer.IsShown ? interConfig.TryGetReward() : nullptr) {
        // Copies the reward, as the popup's action must not depend on this coroutine's locals.
        // Nothing is granted here; that is left to the action.
        const auto acquire = [reward = *reward, rewardAnalyticsPlacement] { reward.Acquire(rewardAnalyticsPlacement); };
        UI::Instance()->OpenPopup(
            PopupName::AcquireSingleRewardPopup,
            UIAcquireSingleRewardPopup::UIContext{.RewardConfig = *reward, .ActionAcquireReward = acquire});
        // A plain `Delay` goes on when the player changes place, unlike the waits of
        // `Whereabouts`. The popup survives such a move, so this flow has to close it.
        co_await Delay(InterRewardShowDuration);
        UI::Instance()->ClosePopup(PopupName::AcquireSingleRewardPopup);
    }
    co_return answer;
}

Task<RewardAdsAns> EconomicsApp::AsyncShowRewarded(std::string placement) {
    return AsyncShowAlone(ResolveService<VideoAdsService>().AsyncShowRewarded(std::move(placement)));
}

Task<> EconomicsApp::AsyncTryShowInterExitLevelThroughSettings() {
    return AsyncTryShowInterAtEndOfFrame(Config().AdsConfig.InterExitLevelThroughSettings,
                                         AdsPlacementKey::InterExitLevelSettings,
                                         AnalyticsValueKey::InterRewardExitLevelSettings);
}

Task<> EconomicsApp::AsyncTryShowInterExitLevelThroughLosePopup() {
    return AsyncTryShowInterAtEndOfFrame(Config().AdsConfig.InterExitLevelThroughLosePopup,
                                         AdsPlacementKey::InterExitLevelLosePopup,
                                         AnalyticsValueKey::InterRewardExitLevelLosePopup);
}

Task<> EconomicsApp::AsyncTryShowInterGameRestart() {
    return AsyncTryShowInterAtEndOfFrame(Config().AdsConfig.InterGameRestart, AdsPlacementKey::InterRestart,
                                         AnalyticsValueKey::InterRewardRestart);
}

Task<> EconomicsApp::AsyncTryShowInterAtEndOfFrame(AdsEntryConfigInter interConfig, std::string interPlacement,
                                                   std::string rewardAnalyticsPlacement) {
    // If the player moves on before the frame ends, no ad is asked for, and `this` is not touched
    // again.
    const Lifetime stay = _whereabouts;
    co_await EndOfFrame();
    if (stay.IsAlive() && interConfig.IsEnabled)
        co_await AsyncShowInterstitial(interConfig, interPlacement, rewardAnalyticsPlacement, true, false);
}

} // namespace pindra::economy
