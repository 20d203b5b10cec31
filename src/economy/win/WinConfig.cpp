/*
 * Works out the coins for a won level, with and without a roulette multiplier, and checks the
 * configured numbers.
 */
#include "economy/win/WinConfig.h"

#include "engine/core/Saturate.h"

#include <cmath>

namespace pindra::economy {

int WinConfig::GetCoinsRegularReward(int completedLevelNumber) const {
    const auto& table = CoinsRegularReward.asset;
    return table ? table->GetValueByLevelNumber(completedLevelNumber) : CoinsRegularRewardValueIfConfigNotSetup;
}

// `nearbyint` takes a half to its even neighbour.
int WinConfig::GetRouletteSectorValueInCoins(int sectorIndex, int completedLevelNumber) const {
    const auto reward = static_cast<float>(GetCoinsRegularReward(completedLevelNumber));
    // Rounds to whole coins first and to fives after that: 1.25 times 10 is 12.5, which becomes
    // 12, then 2.4 fives, then 2, so 10 coins. The product with 5 is taken in 64 bits, before it
    // is narrowed to an `int`.
    const float coins = std::nearbyint(RouletteSectorMultipliers.at(sectorIndex) * reward);
    return Saturate(static_cast<std::int64_t>(std::nearbyint(coins / 5)) * 5);
}

void WinConfig::Validate(const JsonField& at) const {
    at["CoinsRegularRewardValueIfConfigNotSetup"].Require(CoinsRegularRewardValueIfConfigNotSetup >= 0, "0 or more");

    const JsonField multipliers = at["RouletteSectorMultipliers"];
    multipliers.Require(!RouletteSectorMultipliers.empty(), "at least one multiplier");
    for (std::size_t i = 0; i < RouletteSectorMultipliers.size(); ++i) {
        const float multiplier = RouletteSectorMultipliers[i];
        // Both comparisons are false for NaN, so it is refused along with numbers out of range.
        multipliers[i].Require(multiplier >= 0 && multiplier <= 1'000'000, "a number from 0 to 1000000");
    }
}

} // namespace pindra::economy
