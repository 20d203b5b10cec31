/*
 * Defines the saved record of the level number, and a converter that fills a record from the
 * integer kept under an older key.
 */
#pragma once

#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::economy {

struct SaveDataProgressLevel : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataProgressLevel; }

    // A record with nothing stored starts at the first level.
    ReactivePropertyInt LevelNumber{1};
};
BOOST_DESCRIBE_STRUCT(SaveDataProgressLevel, (), (LevelNumber))

using SaveModelProgressLevel = SaveModelVersioned<SaveDataProgressLevel>;

class VersionConverterProgressLevelNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override { CopyOlderInt(record, SavesOldKey::LevelNumberKey); }
};

} // namespace pindra::economy
