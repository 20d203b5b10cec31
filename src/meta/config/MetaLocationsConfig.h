#pragma once

#include "framework/config/ValueConfig.h"
#include "meta/config/MetaLocationsListConfig.h"

namespace pindra::meta {

// A table by level number. In JSON it is an array that starts at level 1 and whose last value holds from then on.
struct CurrencyRewardTable final : ValueByLevelNumberConfigInt {
    int GetValueByLevelNumber(int levelNumber) const override;
    void ReadJson(const JsonField& field);

    std::vector<int> rewards;
};

struct MetaLocationsConfig {
    // For a level that pays at all.
    int GetCurrencyReward(int completedLevelNumber) const;

    void Validate(const JsonField& at) const;

    int MinCompletedLevelNumberToAddCurrencyAfterWin = 1;
    int MinCurrencyCountToShowNotificator = 0;

    // Takes the place of the two that follow.
    std::optional<CurrencyRewardTable> CurrencyRewardPerLevel;
    int CurrencyRewardFirstLevel = 1;
    int CurrencyRewardIncrementPerLevel = 0;

    int MetaUnlocksFromLevelNumber = 0;
    MetaLocationsListConfig LocationListConfig;
};
BOOST_DESCRIBE_STRUCT(MetaLocationsConfig, (),
                      (MinCompletedLevelNumberToAddCurrencyAfterWin, MinCurrencyCountToShowNotificator,
                       CurrencyRewardPerLevel, CurrencyRewardFirstLevel, CurrencyRewardIncrementPerLevel,
                       MetaUnlocksFromLevelNumber, LocationListConfig))

} // namespace pindra::meta
