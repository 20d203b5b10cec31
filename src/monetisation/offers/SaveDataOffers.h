/*
 * Holds what the kinds of offer must remember between runs: their place in the pool, the end of
 * their cooldown, and the counters and products particular to each. The kinds reach these
 * properties through Data() and change them in place.
 */
#pragma once

#include "framework/saves/SaveModel.h"

namespace pindra::monetisation {

// A pool index is that of the last pick. A "cancel cooldown time" is the end of the cooldown.
struct SaveDataOffers : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataOffers; }

    ReactivePropertyDateTimeNullable OffersBlockedUntilTime;

    // -1 stands for no pick yet, as 0 is already a real index.
    ReactivePropertyInt OffersMainDailyPoolIndex{-1};
    // Empty until a cooldown is first set. The main screen kinds take that as a new install and
    // start one, while the others are ready at once.
    ReactivePropertyDateTimeNullable OffersMainDailyCancelCooldownTime;
    // Read again at start: a time already past clears the active product.
    ReactivePropertyDateTimeNullable OffersMainDailyExpireTime;
    ReactivePropertyString OffersMainDailyActiveProductId; // Empty once the offer has ended.

    ReactivePropertyInt OffersMainPermanentPoolIndex{-1};
    ReactivePropertyDateTimeNullable OffersMainPermanentCancelCooldownTime;
    // Unlike the daily one, it is not emptied by a purchase.
    ReactivePropertyString OffersMainPermanentActiveProductId;

    ReactivePropertyInt OffersLoseHasLivesPoolIndex{-1};
    ReactivePropertyInt OffersLoseHasLivesShowPopupCount;
    ReactivePropertyDateTimeNullable OffersLoseHasLivesCancelCooldownTime;

    ReactivePropertyInt OffersLoseNoLivesPoolIndex{-1};
    ReactivePropertyInt OffersLoseNoLivesShowPopupCount;
    ReactivePropertyDateTimeNullable OffersLoseNoLivesCancelCooldownTime;

    ReactivePropertyInt OffersEnterLevelPoolIndex{-1};
    ReactivePropertyInt OffersEnterLevelLastSeenOnLevelNumber; // 0 for never.
    // Starts at -1 because 0 would match on level 1, as if a boosted win had come before it.
    ReactivePropertyInt OffersUsedBoosterToWinLevelNumber{-1};
    ReactivePropertyDateTimeNullable OffersEnterLevelCancelCooldownTime;
};
// Boost.Describe knows just the members listed here, so a new property has to be added to this
// list too. The empty parentheses name no base class.
BOOST_DESCRIBE_STRUCT(SaveDataOffers, (),
                      (OffersBlockedUntilTime, OffersMainDailyPoolIndex, OffersMainDailyCancelCooldownTime,
                       OffersMainDailyExpireTime, OffersMainDailyActiveProductId, OffersMainPermanentPoolIndex,
                       OffersMainPermanentCancelCooldownTime, OffersMainPermanentActiveProductId,
                       OffersLoseHasLivesPoolIndex, OffersLoseHasLivesShowPopupCount,
                       OffersLoseHasLivesCancelCooldownTime, OffersLoseNoLivesPoolIndex,
                       OffersLoseNoLivesShowPopupCount, OffersLoseNoLivesCancelCooldownTime, OffersEnterLevelPoolIndex,
                       OffersEnterLevelLastSeenOnLevelNumber, OffersUsedBoosterToWinLevelNumber,
                       OffersEnterLevelCancelCooldownTime))

using SaveModelOffers = SaveModelVersioned<SaveDataOffers>;

} // namespace pindra::monetisation
