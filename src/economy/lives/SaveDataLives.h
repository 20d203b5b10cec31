#pragma once

#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::economy {

struct SaveDataLives : SaveDataVersioned {
    static constexpr int NeverSet = -1;

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataLives; }

    ReactivePropertyInt Lives{NeverSet};

    // Each has a value exactly while its timer runs.
    ReactivePropertyDateTimeNullable NextLiveRefillCompleteTime;
    ReactivePropertyDateTimeNullable LivesInfinityEndTime;

    // The sum of the grants that make up the present run of infinite lives.
    ReactivePropertyInt LivesInfinityAppliedDurationInSec;
};
BOOST_DESCRIBE_STRUCT(SaveDataLives, (),
                      (Lives, NextLiveRefillCompleteTime, LivesInfinityEndTime, LivesInfinityAppliedDurationInSec))

using SaveModelLives = SaveModelVersioned<SaveDataLives>;

class VersionConverterLivesNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override;
    static void CopyOlderTime(Json& record, std::string_view key);
};

} // namespace pindra::economy
