/*
 * Hands a reward's coins, infinite lives and boosters to the granting functions inside one
 * preferences transaction.
 */
#include "economy/rewards/RewardConfig.h"

#include "economy/rewards/EconomicsUtility.h"
#include "engine/storage/Preferences.h"

namespace pindra::economy {

void RewardConfig::Acquire(std::string_view analyticsPlacement) const {
    // It needs a name: an unnamed temporary would end on this line, before the first grant is
    // made.
    const Preferences::Transaction wholeReward;
    if (const auto coins = TryGetCoins())
        EconomicsUtility::EarnCoins(*coins, analyticsPlacement);
    if (const auto seconds = TryGetInfinityLives())
        EconomicsUtility::EarnLivesInfinity(*seconds, analyticsPlacement);
    EconomicsUtility::EarnBoosters(Boosters, analyticsPlacement);
}

} // namespace pindra::economy
