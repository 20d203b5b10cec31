/*
 * Reports when an ad is needed and, for rewarded video, makes a close without a reward wait in a
 * coroutine that the fully-watched handler can cut short through a shared waiter.
 */
#include "sdk/advertising/modules/FullScreenModuleImplementor.h"

namespace pindra::sdk {

void FullScreenModuleImplementor::AdNeeded(const std::string& placement) {
    const auto result = IsAvailable() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable;
    OnAdNeeded.Raise(CreateAdActionParameters(result, placement));
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(AdActionParams ad) {
    if (IsFullyWatched())
        EventAdsImplementor::Invoke_OnAdHide(std::move(ad));
    else
        Runner().Run(CoHideAfterLateReward(std::move(ad)));
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(AdActionParams ad) {
    EventAdsImplementor::Invoke_OnAdFullyWatch(std::move(ad));
    // Comes after the base call, so the reward is passed on before the waiting hide is let go.
    _fullyWatchEventWaiter.Skip();
}

Task<> RewardedVideoModuleImplementor::CoHideAfterLateReward(AdActionParams ad) {
    // Ends after the delay or on Skip, so the hide is passed on even if no reward comes.
    co_await _fullyWatchEventWaiter.For(FullyWatchEventDelay);
    EventAdsImplementor::Invoke_OnAdHide(std::move(ad));
}

} // namespace pindra::sdk
