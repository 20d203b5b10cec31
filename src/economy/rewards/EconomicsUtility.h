#pragma once

#include "economy/boosters/BoostersConfig.h"

#include <span>

namespace pindra::economy::EconomicsUtility {

// The way a grant reaches the wallets: each is followed by its analytics event.

void EarnCoins(int coins, std::string_view analyticsPlacement);
void EarnLivesInfinity(int durationInSec, std::string_view analyticsPlacement);
void EarnBoosters(std::span<const BoosterCountConfig> boosters, std::string_view analyticsPlacement);
void EarnBooster(std::string_view boosterId, unsigned count, std::string_view analyticsPlacement);

} // namespace pindra::economy::EconomicsUtility
