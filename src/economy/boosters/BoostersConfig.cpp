/*
 * Checks one booster's config entry and looks up entries by id.
 */
#include "economy/boosters/BoostersConfig.h"

#include "gameplay/core/PuzzleTypes.h"

#include <algorithm>

namespace pindra::economy {

void BoosterEntryConfig::Validate(const JsonField& at) const {
    using namespace gameplay::BoosterId;
    at["BoosterId"].RequireOneOf({BoosterExtraHole, BoosterHammer, BoosterDoubleToolbox});
    at["InitialCount"].Require(InitialCount >= 0, "0 or more");
    at["CostInCoins"].Require(CostInCoins >= 0, "0 or more");
}

// The pointer leads into `BoostersList` and dangles once that list changes. Of two entries with
// one id, the first is found.
const BoosterEntryConfig* BoostersConfig::Find(std::string_view boosterId) const {
    const auto entry = std::ranges::find(BoostersList, boosterId, &BoosterEntryConfig::BoosterId);
    return entry == BoostersList.end() ? nullptr : &*entry;
}

} // namespace pindra::economy
