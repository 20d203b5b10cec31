#pragma once

#include "economy/config/ConfigAsset.h"
#include "framework/config/ValueConfig.h"

#include <boost/describe.hpp>

#include <vector>

namespace pindra::economy {

// This game pays the same for every level.
class WinCoinsRewardPindra final : public ValueByLevelNumberConfigInt {
public:
    int GetValueByLevelNumber(int /*levelNumber*/) const override { return 10; }
};

struct WinConfig {
    int GetCoinsRegularReward(int completedLevelNumber) const;

    // The regular reward times the sector's multiplier, to the nearest 5 coins.
    int GetRouletteSectorValueInCoins(int sectorIndex, int completedLevelNumber) const;

    void Validate(const JsonField& at) const;

    ConfigAsset<ValueByLevelNumberConfigInt, WinCoinsRewardPindra> CoinsRegularReward;
    int CoinsRegularRewardValueIfConfigNotSetup = 10;
    int MinCompletedLevelNumberToShowRoulette = 2;

    // Below it the roulette is free.
    int MinCompletedLevelNumberToMultiplyPerAds = 3;

    // From left to right.
    std::vector<float> RouletteSectorMultipliers{3, 4, 5, 2};
};
BOOST_DESCRIBE_STRUCT(WinConfig, (),
                      (CoinsRegularReward, CoinsRegularRewardValueIfConfigNotSetup,
                       MinCompletedLevelNumberToShowRoulette, MinCompletedLevelNumberToMultiplyPerAds,
                       RouletteSectorMultipliers))

} // namespace pindra::economy
