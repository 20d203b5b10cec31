/*
 * Saves how far the unlock popups have been shown, as a single level number, and gives older saves
 * a way into the versioned record.
 */
#pragma once

#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::economy {

struct SaveDataProgressFeatures : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataProgressFeatures; }

    // One less than the level on which an unlock was last shown.
    ReactivePropertyInt LastSeenFeatureUnlockOnLevelNumber;
};
// A field added to the struct has to be listed here too, or the description leaves it out.
BOOST_DESCRIBE_STRUCT(SaveDataProgressFeatures, (), (LastSeenFeatureUnlockOnLevelNumber))

using SaveModelProgressFeatures = SaveModelVersioned<SaveDataProgressFeatures>;

class VersionConverterProgressFeaturesNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override {
        CopyOlderInt(record, SavesOldKey::LastSeenFeatureUnlockOnLevelNumberKey);
    }
};

} // namespace pindra::economy
