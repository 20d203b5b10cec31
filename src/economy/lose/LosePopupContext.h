#pragma once

#include "economy/lose/LoseConfig.h"
#include "monetisation/offers/Offer.h"

#include <optional>

namespace pindra::economy {

// What the lose popup is opened with, and hands back when the player gives up.
struct LosePopupContext {
    int CoinsKeepPlayingCost = 0;
    // Off when keep playing would give nothing, so that it is not sold.
    bool IsKeepPlayingOffered = true;
    std::optional<economy::LoseReasonConfig> LoseReasonConfig;
    std::optional<monetisation::Offer> Offer;

    // For a preview: both buttons only close the popup.
    bool DebugIsClosePopupOnAnyButton = false;

    // The popup has turned to its warning about the win streak.
    bool IsLoseWinStreakShown = false;
};

} // namespace pindra::economy
