#pragma once

#include "economy/rewards/RewardConfig.h"
#include "framework/config/ValueConfig.h"

namespace pindra::monetisation {

// Asks the remote configuration at every read, and keeps the last answer for when none comes.
class InterstitialAdsDelayConfigPindra final : public ValueProviderInt {
public:
    int GetValue() const override;

private:
    mutable int _delay = 45;
};

// In JSON: {"DefaultValue": 45, "Provider": "InterstitialAdsDelayConfigPindra"}, where the provider may be null.
struct InterstitialTimeoutConfig : ValueConfigInt {
    void ReadJson(const JsonField& field);
};

struct AdsEntryConfigInter {
    // One of the pool, at random. Null when it is empty.
    const economy::RewardConfig* TryGetReward() const;

    bool IsEnabled = true;
    std::vector<economy::RewardConfig> RewardsPool;
};
BOOST_DESCRIBE_STRUCT(AdsEntryConfigInter, (), (IsEnabled, RewardsPool))

struct AdsEntryConfigRewarded {
    bool IsEnabled = true;
};
BOOST_DESCRIBE_STRUCT(AdsEntryConfigRewarded, (), (IsEnabled))

struct AdsConfig {
    // Interstitials begin at a level, or after a time of play that is summed over all runs.
    enum class InterStartPointType { Level, Delay };
    BOOST_DESCRIBE_NESTED_ENUM(InterStartPointType, Level, Delay)

    bool IsEnabledAnyInters = true;

    // From one video, of either kind, to the next interstitial.
    InterstitialTimeoutConfig InterstitialTimeoutInSecConfig;

    InterStartPointType InterStartPoint = InterStartPointType::Level;
    int MinLevelNumberToShowInterstitial = 3;
    int MinDelayToShowInterstitialInSec = 900;

    AdsEntryConfigInter InterAfterWinScreen;
    AdsEntryConfigInter InterExitLevelThroughSettings;
    AdsEntryConfigInter InterExitLevelThroughLosePopup;
    AdsEntryConfigInter InterGameRestart;

    AdsEntryConfigRewarded RewardedRefillLives;
    AdsEntryConfigRewarded RewardedMultiplyByRoulette;
    AdsEntryConfigRewarded RewardedAcquireBooster;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (IsEnabledAnyInters, InterstitialTimeoutInSecConfig, InterStartPoint,
                       MinLevelNumberToShowInterstitial, MinDelayToShowInterstitialInSec, InterAfterWinScreen,
                       InterExitLevelThroughSettings, InterExitLevelThroughLosePopup, InterGameRestart,
                       RewardedRefillLives, RewardedMultiplyByRoulette, RewardedAcquireBooster))

} // namespace pindra::monetisation
