#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "sdk/advertising/AdType.h"

#include <string>

namespace pindra::sdk {

// The advertising manager as the game sees it. Until there is one, queries answer neutrally and requests are logged and
// dropped. The one instance, which the advertising module creates, turns the manager's events into the simple ones
// here.
class VosselAdvertising final : public Trackable, private HasInstance<VosselAdvertising> {
public:
    static constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    static inline RunLocal<Event<AdType>> OnAdLoaded;
    static inline RunLocal<Event<AdType>> OnAdTryShow;
    static inline RunLocal<Event<AdType>> OnAdOpened;
    static inline RunLocal<Event<AdType>> OnAdClosed;
    static inline RunLocal<Event<AdType>> OnAdClicked;
    static inline RunLocal<Event<AdType>> OnAdShowFailed;
    static inline RunLocal<Event<>> OnRewardedVideoAdRewarded;

    VosselAdvertising();

    // Lets go of the manager and of all subscribers, and makes room for another instance.
    void Dispose();

    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static bool IsVideoAdsShowing();
    static std::string RewardPlacement();
    static std::string InterstitialPlacement();
    static std::string BannerPlacement();

    // A refusal raises no event: only `resultAction` learns of it.
    static void ShowRewardVideo(const std::string& placement, AdResultCallback resultAction = {});
    static void ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction = {});
    static void DisplayBanner(const std::string& placement, AdResultCallback resultAction = {});
    static void HideBanner(AdResultCallback resultAction = {});

    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static void ValidateIntegration();

private:
    LifetimeScope _translation;
};

} // namespace pindra::sdk
