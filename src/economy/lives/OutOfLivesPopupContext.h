#pragma once

#include <string>

namespace pindra::economy {

// What the lives service opens the out-of-lives popup with.
struct OutOfLivesPopupContext {
    int refillCostInCoins = 0;
    unsigned refillLivesPerAds = 0;
    bool isEnabledAdsRewardedRefill = false;
    std::string adsPlacementRewardedRefill;
};

} // namespace pindra::economy
