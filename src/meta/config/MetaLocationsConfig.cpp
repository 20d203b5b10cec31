/*
 * Works out what a won level pays, either from a table by level or from a straight line that
 * begins at the first paying level, and checks the numbers behind both.
 */
#include "meta/config/MetaLocationsConfig.h"

#include "engine/assets/Json.h"
#include "engine/core/Saturate.h"

namespace pindra::meta {

int CurrencyRewardTable::GetValueByLevelNumber(int levelNumber) const {
    // Levels below 1 read the first entry and levels past the end the last: with rewards {5, 8,
    // 10}, level 7 is clamped to 3 and reads index 2, which is 10. The table must not be empty,
    // which `ReadJson` requires.
    return rewards.at(std::clamp(levelNumber, 1, static_cast<int>(rewards.size())) - 1);
}

void CurrencyRewardTable::ReadJson(const JsonField& field) {
    engine::ReadJson(field, rewards);
    field.Require(!rewards.empty() && std::ranges::min(rewards) >= 0, "at least one reward, each 0 or more");
}

int MetaLocationsConfig::GetCurrencyReward(int completedLevelNumber) const {
    if (CurrencyRewardPerLevel)
        return CurrencyRewardPerLevel->GetValueByLevelNumber(completedLevelNumber);

    const std::int64_t levelsSinceFirst =
        std::int64_t{completedLevelNumber} - MinCompletedLevelNumberToAddCurrencyAfterWin;
    // With a first paying level of 3, a first reward of 10 and an increment of 2, level 5 pays 10
    // + 2 * 2 = 14. The 64-bit distance keeps the product from overflowing.
    return SaturatingAdd(CurrencyRewardFirstLevel, CurrencyRewardIncrementPerLevel * levelsSinceFirst);
}

void MetaLocationsConfig::Validate(const JsonField& at) const {
    at["CurrencyRewardFirstLevel"].Require(CurrencyRewardFirstLevel >= 0, "0 or more");
    at["CurrencyRewardIncrementPerLevel"].Require(CurrencyRewardIncrementPerLevel >= 0, "0 or more");
    at["LocationListConfig"].Require(LocationListConfig.Count() > 0, "the name of the file that lists the locations");
}

} // namespace pindra::meta
