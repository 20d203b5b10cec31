/*
 * Builds event records and raises them, remembering between events the creative last loaded and
 * whether the ad was watched to its end.
 */
#include "sdk/advertising/modules/EventAdsImplementor.h"

#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

void EventAdsImplementor::ResolveDependencies(ServiceLocator& serviceLocator) {
    _runner = serviceLocator.Require<IRoutineRunner>();
}

AdActionParams EventAdsImplementor::CreateAdActionParameters(AdActionResultType result,
                                                             const std::string& placement) const {
    return {.mediationName = ServiceName(),
            .adType = Type(),
            .actionResultType = result,
            .placement = IsBlank(placement) ? std::string() : placement};
}

void EventAdsImplementor::Invoke_OnAdRespond(AdActionParams ad) {
    // Kept for Invoke_OnAdTryShow, whose record is made without the mediation's ad info.
    _lastLoadedCreativeId = ad.creativeId;
    OnAdRespond.Raise(ad);
}

void EventAdsImplementor::Invoke_OnAdTryShow(AdActionParams ad) {
    ad.creativeId = _lastLoadedCreativeId;
    OnAdTryShow.Raise(ad);
}

void EventAdsImplementor::Invoke_OnAdShow(AdActionParams ad) {
    // Cleared at the opening too, so a reward from an earlier show cannot count for this one.
    _isFullyWatched = false;
    OnAdOpened.Raise(ad);
}

void EventAdsImplementor::Invoke_OnAdHide(AdActionParams ad) {
    // Overrides the caller's result: a rewarded video closed before its reward is a skip, and
    // other kinds end as a success.
    const bool isSkipped = Type() == AdType::RewardedVideo && !_isFullyWatched;
    ad.actionResultType = isSkipped ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed.Raise(ad);
    _isFullyWatched = false;
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(AdActionParams ad) {
    _isFullyWatched = true;
    OnAdFullyWatch.Raise(ad);
}

} // namespace pindra::sdk
