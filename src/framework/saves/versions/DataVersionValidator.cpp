/*
 * Brings a stored record to the version that its class writes. The public method reads the stored
 * version and settles the direction; the private one then takes converters from the list for the
 * save key, one at a time, until the versions match.
 */
#include "framework/saves/versions/DataVersionValidator.h"

#include "engine/assets/Json.h"
#include "framework/logging/VosselLog.h"
#include "framework/saves/versions/AppUtils.h"

namespace pindra::framework {

std::optional<Json> DataVersionValidator::CheckVersionAndGetConvertedJson(const ISaveData& record,
                                                                          const Json& stored) const {
    const JsonField field = JsonField(stored, record.SaveKey())[SavePropertyNameConstants::Version];
    const RecordVersion version = field.Exists() && !field.IsNull() ? RecordVersion(field.AsString()) : std::nullopt;

    // A record without a version counts as older than any other. With "1.2" wanted, a stored "1.1"
    // gives 1 and goes up, and a stored "1.3" gives -1 and goes down.
    const std::optional<int> direction = version ? AppUtils::TryCompareVersions(record.Version(), *version) : 1;
    field.Require(direction.has_value(), "numbers with dots between them");
    if (direction == 0)
        return std::nullopt;

    const bool isUpgrading = direction > 0;
    auto converted = Convert(record, stored, version, isUpgrading);
    // Finding no path is an error only on the way up; on the way down the empty result goes to the
    // caller.
    field.Require(converted || !isUpgrading, "a version that can be migrated");
    return converted;
}

std::optional<Json> DataVersionValidator::Convert(const ISaveData& record, Json data, RecordVersion version,
                                                  bool isUpgrading) const {
    const auto list = _converters.find(record.SaveKey());
    if (list == _converters.end()) {
        VosselLog::LogError(fmt::format("There is No Converters for {}", record.SaveKey()), DebugColor::Red);
        return data;
    }

    // Pointers to members let one loop serve both directions: going up, a step is found by the
    // version it starts from, going down by the one it leads to.
    const auto source = isUpgrading ? &IVersionConverter::FromVersion : &IVersionConverter::ToVersion;
    const auto target = isUpgrading ? &IVersionConverter::ToVersion : &IVersionConverter::FromVersion;
    while (version != record.Version()) {
        const auto step = std::ranges::find(list->second, version, source);
        if (step == list->second.end())
            return std::nullopt;
        // Each step moves the version on, so "1.1" reaches "1.3" through "1.2". A list must not
        // lead in a circle, or the loop would not end.
        version = std::invoke(target, *step);
        data = (*step)->Convert(std::move(data), version, isUpgrading);
    }
    return data;
}

} // namespace pindra::framework
