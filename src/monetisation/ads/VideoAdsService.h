#pragma once

#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "framework/app/App.h"
#include "sdk/advertising/AdType.h"

#include <memory>
#include <string>

namespace pindra::monetisation {

struct InterAdsAns {
    bool IsShown = false;
};

struct RewardAdsAns {
    bool IsRewarded = false;

    // A watched video is saved with what it pays: nothing reaches storage until the last copy of a rewarded answer
    // ends, so the caller keeps the answer while it grants the reward.
    std::shared_ptr<const Preferences::Transaction> WritesHeldUntilPaid;
};

struct MessageVideoAdsShownInterstitialSuccessfully {};

struct VideoAdsSettings {
    // For debugging: no ad is shown, and every show succeeds. Never saved.
    static inline RunLocal<bool> IsSkipAds;
};

// The game's one way to a full-screen ad. It keeps the time between interstitials; whether the configuration and no-ads
// allow one is the caller's to check. One show of each kind at a time, and a refusal is silent.
class VideoAdsService final : public Component,
                              public IService,
                              public ILoadableAppService,
                              public IUnLoadableAppService {
public:
    void Load() override;
    void UnLoad() override;

    static bool IsInternetAvailable();
    bool IsRewardedAdAvailable(std::string_view placement) const;

    // Both wait, without a limit, until the ad has ended.
    Task<InterAdsAns> AsyncShowInterstitial(std::string placement, bool isUseLoadingPopup);
    Task<RewardAdsAns> AsyncShowRewarded(std::string placement);

    // Allows the next interstitial now, or after the configured timeout.
    void SetupTimeNextInterstitialAllowed(bool isAddTimeout);

    bool IsSkipAds() const { return *VideoAdsSettings::IsSkipAds; }
    void SetSkipAds(bool isSkipAds) { *VideoAdsSettings::IsSkipAds = isSkipAds; }

private:
    void OnAdClosed(sdk::AdType adType);
    void OnAdShowFailed(sdk::AdType adType);
    void OnRewardVideoAdRewarded();

    // In real time.
    Seconds _appTimeNextInterstitialAllowed{};

    bool _isAdCompletedInterstitial = false;
    bool _isAdShowFailedInterstitial = false;
    bool _isAdClosedReward = false;
    bool _isAdRewardedReward = false;
    bool _isAdShowFailedReward = false;

    // From the reward until the answer takes it over.
    bool _isShowingRewarded = false;
    std::shared_ptr<const Preferences::Transaction> _writesHeldUntilPaid;
    LifetimeScope _whileLoaded;
};

} // namespace pindra::monetisation
