#pragma once

#include "economy/boosters/BoostersConfig.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::economy {

// Sent after every write of a count, changed or not, once it is saved.
struct MessageBoosterCountUpdated {
    std::string boosterId;
    int count = 0;
};

struct SaveDataBoosters : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataBoosters; }

    // Counts by id, in the order in which the ids were added. Written only through the model.
    nlohmann::ordered_map<std::string, int> Boosters;
    ReactivePropertyInt LastSeenBoosterUnlockOnLevelNumber{-1};
};
BOOST_DESCRIBE_STRUCT(SaveDataBoosters, (), (Boosters, LastSeenBoosterUnlockOnLevelNumber))

class SaveModelBoosters final : public SaveModelVersioned<SaveDataBoosters> {
public:
    using SaveModelVersioned::SaveModelVersioned;

    // Adds the boosters that the record lacks and raises a count below 0 to 0, without a message.
    void TryFillBoostersFromConfig(std::span<const BoosterEntryConfig> configList);

    int GetBoosterCount(std::string_view boosterId) const;
    void SetBoosterCount(std::string_view boosterId, int count);
};

class VersionConverterBoostersNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override;
};

} // namespace pindra::economy
