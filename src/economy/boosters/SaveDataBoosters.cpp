/*
 * Reads and writes booster counts in the save record, completes it from the config and carries
 * counts over from the older storage.
 */
#include "economy/boosters/SaveDataBoosters.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"

namespace pindra::economy {

void SaveModelBoosters::TryFillBoostersFromConfig(std::span<const BoosterEntryConfig> configList) {
    bool isAnyChanged = false;
    // `insert` leaves a stored id alone, so a count of 3 survives an `InitialCount` of 5. Ids that
    // the config no longer lists stay in the record.
    for (const BoosterEntryConfig& booster : configList)
        isAnyChanged |= Data().Boosters.insert({booster.BoosterId, booster.InitialCount}).second;
    for (auto& [id, count] : Data().Boosters)
        isAnyChanged |= std::exchange(count, std::max(count, 0)) != count;
    if (isAnyChanged)
        OnValueChangedInvoke();
}

int SaveModelBoosters::GetBoosterCount(std::string_view boosterId) const {
    for (const auto& [id, count] : Data().Boosters) {
        if (id == boosterId)
            return count;
    }
    // An unknown id counts as none owned and, unlike with `operator[]`, isn't added.
    return 0;
}

void SaveModelBoosters::SetBoosterCount(std::string_view boosterId, int count) {
    // The id is copied before the map changes, because `boosterId` may point at a key inside it.
    const MessageBoosterCountUpdated message{std::string(boosterId), count};
    Data().Boosters[message.boosterId] = count;
    OnValueChangedInvoke();
    DispatchMessage(message);
}

// Each count used to have its booster's id as its key.
void VersionConverterBoostersNullToV0::UpgradeProperties(Json& record) const {
    for (const BoosterEntryConfig& booster : EconomicsConfig::Current().BoostersConfig.BoostersList) {
        // A booster without an old key stays out of the record, so that
        // `TryFillBoostersFromConfig` can still give it its `InitialCount`.
        if (Preferences::HasKey(booster.BoosterId))
            record["Boosters"][booster.BoosterId] = Preferences::GetInt(booster.BoosterId);
    }
    CopyOlderInt(record, SavesOldKey::LastSeenBoosterUnlockOnLevelNumberKey);
}

} // namespace pindra::economy
