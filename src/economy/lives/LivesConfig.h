#pragma once

#include "engine/assets/JsonField.h"

#include <boost/describe.hpp>

namespace pindra::economy {

struct LivesConfig {
    void Validate(const JsonField& at) const {
        at["InitialLivesCount"].Require(InitialLivesCount >= 0, "0 or more");
        at["MaxLivesCount"].Require(MaxLivesCount > 0, "at least 1");
        at["RefillCostInCoins"].Require(RefillCostInCoins >= 0, "0 or more");
        at["LiveRefillDurationInSec"].Require(LiveRefillDurationInSec > 0, "at least 1");
    }

    int InitialLivesCount = 5;
    int MaxLivesCount = 5;

    // Leaving a level costs a life only once a screw has been tapped out of its hole since the level was loaded or
    // restarted.
    bool IsWaitForFirstActionOnLevel = false;

    int RefillCostInCoins = 100;
    unsigned RefillLivesPerCoins = 1;
    unsigned RefillLivesPerAds = 1;
    int LiveRefillDurationInSec = 60;
};
BOOST_DESCRIBE_STRUCT(LivesConfig, (),
                      (InitialLivesCount, MaxLivesCount, IsWaitForFirstActionOnLevel, RefillCostInCoins,
                       RefillLivesPerCoins, RefillLivesPerAds, LiveRefillDurationInSec))

} // namespace pindra::economy
