/*
 * Grants coins, infinite lives and boosters, and reports each grant to analytics. Every function
 * changes the owning service first and then sends the event, since the event carries a figure
 * obtained from that service. The list version passes its entries one by one to the single-booster
 * version, so two entries with the same id make two grants and two events.
 */
#include "economy/rewards/EconomicsUtility.h"

#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "engine/core/Saturate.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy::EconomicsUtility {

namespace {

using namespace monetisation;

AnalyticsWrapperService& Analytics() {
    return ResolveService<AnalyticsWrapperService>();
}

} // namespace

void EarnCoins(int coins, std::string_view analyticsPlacement) {
    const int before = ResolveService<CoinsService>().AddCoins(coins);
    Analytics().EarnVirtualCurrency(AnalyticsValueKey::Coins, analyticsPlacement, before, coins);
}

void EarnLivesInfinity(int durationInSec, std::string_view analyticsPlacement) {
    LivesService& lives = ResolveService<LivesService>();
    lives.Timer().TryApplyInfinity(durationInSec);
    // Endless lives have no amount to count, so a fixed key value is sent in its place.
    Analytics().EarnVirtualCurrency(AnalyticsValueKey::Lives, analyticsPlacement, lives.Lives(),
                                    AnalyticsValueKey::InfinityAsNumber);
}

void EarnBoosters(std::span<const BoosterCountConfig> boosters, std::string_view analyticsPlacement) {
    // A negative count becomes 0 before it turns unsigned; otherwise -1 would arrive as
    // 4294967295.
    for (const BoosterCountConfig& booster : boosters)
        EarnBooster(booster.BoosterId, std::max(booster.Count, 0), analyticsPlacement);
}

void EarnBooster(std::string_view boosterId, unsigned count, std::string_view analyticsPlacement) {
    const int before = ResolveService<BoostersService>().AddBooster(boosterId, count);
    // The event's amount is narrowed from unsigned, so a count above the int range is reported as
    // the largest int.
    Analytics().EarnVirtualCurrency(AnalyticsValueKey::GetBoostValue(boosterId), analyticsPlacement, before,
                                    Saturate(count));
}

} // namespace pindra::economy::EconomicsUtility
