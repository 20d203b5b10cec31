/*
 * Defines the saved coin count and its upgrade from the older key.
 */
#pragma once

#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::economy {

struct SaveDataCoins : SaveDataVersioned {
    // Below the wallet's floor of 0, so a player who spent everything isn't taken for a new one
    // and given the initial coins again.
    static constexpr int NeverSet = -1;

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataCoins; }

    ReactivePropertyInt Coins{NeverSet};
};
BOOST_DESCRIBE_STRUCT(SaveDataCoins, (), (Coins))

using SaveModelCoins = SaveModelVersioned<SaveDataCoins>;

class VersionConverterCoinsNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override { CopyOlderInt(record, SavesOldKey::CoinsKey); }
};

} // namespace pindra::economy
