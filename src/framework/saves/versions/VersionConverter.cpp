/*
 * Carries out one conversion step on a JSON record: the subclass changes the members in the
 * direction asked for, then the version reached is written into the result. The static helpers are
 * what subclasses build their changes from.
 */
#include "framework/saves/versions/VersionConverter.h"

#include "engine/assets/Json.h"
#include "engine/storage/Preferences.h"

namespace pindra::framework {

Json VersionConverterBase::Convert(Json record, RecordVersion toVersion, bool isUpgrading) const {
    if (isUpgrading)
        UpgradeProperties(record);
    else
        DowngradeProperties(record);
    ChangeValue(record, SavePropertyNameConstants::Version, WriteJson(toVersion));
    return record;
}

void VersionConverterBase::ChangeKey(Json& record, std::string_view oldKey, std::string_view newKey) {
    Json renamed = Json::object();
    // Refills a new object in the old order, as erasing and adding would put the member last in an
    // ordered object. Without a member named `oldKey` the record comes out the same.
    for (const auto& [key, value] : record.items())
        renamed[key == oldKey ? std::string(newKey) : key] = std::move(value);
    record = std::move(renamed);
}

void VersionConverterBase::ChangeValue(Json& record, std::string_view propertyName, Json newValue) {
    record[std::string(propertyName)] = std::move(newValue);
}

void VersionConverterReactiveBase::ChangeReactiveValue(Json& record, std::string_view propertyName, Json newValue) {
    // A reactive member is stored as an object around its value: 5 is written as {"Value": 5}.
    ChangeValue(record, propertyName, Json::object({{"Value", std::move(newValue)}}));
}

void VersionConverterReactiveBase::CopyOlderInt(Json& record, std::string_view key) {
    if (Preferences::HasKey(key))
        ChangeReactiveValue(record, key, Preferences::GetInt(key));
}

} // namespace pindra::framework
