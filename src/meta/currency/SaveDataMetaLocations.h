#pragma once

#include "framework/saves/SaveModel.h"

namespace pindra::meta {

struct SaveDataMetaLocations : SaveDataVersioned {
    static constexpr int NoBuilding = -1;

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataMetaLocations; }

    ReactivePropertyInt MetaCurrency;

    // The location being built, and the currency that has gone into it.
    ReactivePropertyInt ActiveLocationIndex;
    ReactivePropertyInt ActiveFilledCost;

    ReactivePropertyBool HasSpentCurrencyInMeta;

    // The furthest building of the active location for which a win has sent the player to build.
    ReactivePropertyInt LastSeenBuildingIndexToComplete{NoBuilding};
};
BOOST_DESCRIBE_STRUCT(SaveDataMetaLocations, (),
                      (MetaCurrency, ActiveLocationIndex, ActiveFilledCost, HasSpentCurrencyInMeta,
                       LastSeenBuildingIndexToComplete))

using SaveModelMetaLocations = SaveModelVersioned<SaveDataMetaLocations>;

} // namespace pindra::meta
