#pragma once

#include "economy/win/WinConfig.h"

namespace pindra::economy {

// What the win screen is opened with, and hands on to its roulette.
struct WinScreenContext {
    int CompletedLevelNumber = 0;
    economy::WinConfig WinConfig;
    bool IsShowRouletteContent = false;
    std::string AdsPlacementRewardedMultiply;
    bool IsFreeMultiply = false;
};

} // namespace pindra::economy
