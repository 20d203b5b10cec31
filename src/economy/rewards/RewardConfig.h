#pragma once

#include "economy/boosters/BoostersConfig.h"

#include <optional>

namespace pindra::economy {

// A bundle of coins, infinite lives and boosters. An amount counts only above 0.
struct RewardConfig {
    // Grants all of it, in that order, as one write.
    void Acquire(std::string_view analyticsPlacement) const;

    std::optional<int> TryGetCoins() const { return CoinsCount > 0 ? std::optional(CoinsCount) : std::nullopt; }

    std::optional<int> TryGetInfinityLives() const {
        return LivesInfinityInSec > 0 ? std::optional(LivesInfinityInSec) : std::nullopt;
    }

    const BoosterCountConfig* TryGetFirstBooster() const { return Boosters.empty() ? nullptr : &Boosters.front(); }

    // A reward adds nothing to a log line.
    std::string GetLog() const { return {}; }

    int CoinsCount = 0;
    int LivesInfinityInSec = 0;
    std::vector<BoosterCountConfig> Boosters;
};
BOOST_DESCRIBE_STRUCT(RewardConfig, (), (CoinsCount, LivesInfinityInSec, Boosters))

} // namespace pindra::economy
