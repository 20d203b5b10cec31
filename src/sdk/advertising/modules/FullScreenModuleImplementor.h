#pragma once

#include "sdk/advertising/modules/EventAdsImplementor.h"

namespace pindra::sdk {

class FullScreenModuleImplementor : public EventAdsImplementor {
public:
    // Tells that the game could use an ad at that placement, and whether one is ready.
    void AdNeeded(const std::string& placement);
};

class InterstitialModuleImplementor : public FullScreenModuleImplementor {
public:
    AdType Type() const final { return AdType::Interstitial; }
};

// Some networks report the reward after the ad is gone, so a close without a reward is held back for a moment.
class RewardedVideoModuleImplementor : public FullScreenModuleImplementor {
public:
    static constexpr Seconds FullyWatchEventDelay = 0.5s;

    AdType Type() const final { return AdType::RewardedVideo; }

protected:
    void Invoke_OnAdHide(AdActionParams ad) override;
    void Invoke_OnAdFullyWatch(AdActionParams ad) override;

private:
    Task<> CoHideAfterLateReward(AdActionParams ad);

    RealTimeWait _fullyWatchEventWaiter;
};

} // namespace pindra::sdk
