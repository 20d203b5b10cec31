/*
 * Builds the analytics values that depend on an argument, by joining it to a fixed text; a product
 * id is shortened first and a duration is put into words.
 */
#include "monetisation/analytics/AnalyticsKeys.h"

#include "framework/text/UIUtility.h"

#include <fmt/format.h>

namespace pindra::monetisation::AnalyticsValueKey {

std::string GetBoostValue(std::string_view boosterId) {
    return fmt::format("boost_{}", boosterId);
}

std::string GetBoostPlacementValueBuy(std::string_view boosterId) {
    return fmt::format("buy_boost_{}", boosterId);
}

std::string GetBoostPlacementValueBuyPerAds(std::string_view boosterId) {
    return fmt::format("buy_boost_{}_ads", boosterId);
}

std::string GetBoostPlacementValueUnlock(std::string_view boosterId) {
    return fmt::format("win_unlock_{}", boosterId);
}

std::string GetKeepPlayingValue(std::string_view loseReasonId) {
    return fmt::format("keep_playing_{}", loseReasonId);
}

std::string GetShopValue(std::string_view productId) {
    // Keeps what follows the last dot: "a.b.coins_1" gives "shop_coins_1". With no dot, rfind
    // returns npos, npos + 1 wraps to 0 and the whole id stays.
    return fmt::format("shop_{}", productId.substr(productId.rfind('.') + 1));
}

std::string GetInfiniteLivesStoppedValue(int spentInfinityDurationInSec) {
    const std::chrono::seconds spent(spentInfinityDurationInSec);
    std::string value = "infinite_lives_are_stopped_" + UIUtility::GetDurationTextInStore(spent, "d", "h", "m");
    // The call above is given no label for seconds, so they are added here: 3725 leaves 5 and adds
    // "5s", while 3720 leaves 0 and adds nothing.
    if (const int seconds = spentInfinityDurationInSec % 60; seconds > 0)
        value += fmt::format("{}s", seconds);
    return value;
}

} // namespace pindra::monetisation::AnalyticsValueKey
