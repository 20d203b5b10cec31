/*
 * Reports a milestone to the vendor when the stored number of full views reaches a multiple of
 * five within the limit for that kind of ad.
 */
#include "sdk/analytics/ads/AbstractAnalyticsAds.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

void AbstractAnalyticsAds::SendAdFullyWatched(const AdActionParams& ad) {
    if (ad.adType == AdType::RewardedVideo)
        SendMilestone("af_ad_reward", ad.adType, MaxRewardedVideosCount);
    else if (ad.adType == AdType::Interstitial)
        SendMilestone("af_ad_interstitial", ad.adType, MaxInterstitialsCount);
    else
        LogWarning("{}AnalyticsAds: Not supported AdType ({})", _analytics.ServiceName(), NameOf(ad.adType));
}

void AbstractAnalyticsAds::SendMilestone(std::string_view eventName, AdType adType, int maxCount) const {
    // Relies on the ads service having counted this ad already, because a count of 0 would pass
    // the test too. With a limit of 10, the counts 5 and 10 send "af_ad_reward5" and
    // "af_ad_reward10", and 15 sends nothing.
    if (const int count = _adsService.GetFullViewsCount(adType); count <= maxCount && count % NotifyEveryNEvent == 0)
        _analytics.SendEvent(fmt::format("{}{}", eventName, count), {});
}

} // namespace pindra::sdk
