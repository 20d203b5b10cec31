#pragma once

#include "framework/saves/versions/VersionConverter.h"

namespace pindra::framework {

// Walks a stored record through its converters, up or down to the version that this program writes.
class DataVersionValidator {
public:
    explicit DataVersionValidator(ConverterTable converters) : _converters(std::move(converters)) {}

    // Nothing when `stored` is to be used as it is: it has the right version, or a newer one with no way down.
    // Throws `DataError` for any other version that no path leads from.
    std::optional<Json> CheckVersionAndGetConvertedJson(const ISaveData& record, const Json& stored) const;

private:
    std::optional<Json> Convert(const ISaveData& record, Json data, RecordVersion version, bool isUpgrading) const;

    ConverterTable _converters;
};

} // namespace pindra::framework
