#pragma once

#include <string>

namespace pindra::economy {

// What the lives service opens the out-of-lives popup with.
struct OutOfLivesPopupContext {
    int RefillCostInCoins = 0;
    unsigned RefillLivesPerCoins = 0;
    unsigned RefillLivesPerAds = 0;
    bool IsEnabledAdsRewardedRefill = false;
    std::string AdsPlacementRewardedRefill;
};

} // namespace pindra::economy
