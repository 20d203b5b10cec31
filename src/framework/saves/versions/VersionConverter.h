#pragma once

#include "engine/assets/JsonField.h"
#include "framework/saves/SaveData.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pindra::framework {

// Empty for a text from before records had versions.
using RecordVersion = std::optional<std::string_view>;

// One step between two versions of a record's stored form, which can be taken in both directions.
class IVersionConverter {
public:
    virtual ~IVersionConverter() = default;
    virtual RecordVersion FromVersion() const = 0;
    virtual RecordVersion ToVersion() const = 0;
    virtual Json Convert(Json record, RecordVersion toVersion, bool isUpgrading) const = 0;
};

using ConverterList = std::vector<std::shared_ptr<const IVersionConverter>>;

// By save key.
using ConverterTable = std::map<std::string, ConverterList, std::less<>>;

class VersionConverterBase : public IVersionConverter {
public:
    Json Convert(Json record, RecordVersion toVersion, bool isUpgrading) const override;

protected:
    virtual void UpgradeProperties(Json& record) const = 0;
    virtual void DowngradeProperties(Json& record) const = 0;

    // The member keeps its place.
    static void ChangeKey(Json& record, std::string_view oldKey, std::string_view newKey);
    static void ChangeValue(Json& record, std::string_view propertyName, Json newValue);
};

class VersionConverterReactiveBase : public VersionConverterBase {
protected:
    static void ChangeReactiveValue(Json& record, std::string_view propertyName, Json newValue);

    // Fills the member with the older integer preference of the same name, if the store has one.
    static void CopyOlderInt(Json& record, std::string_view key);
};

// The step from no version to "1.0" with nothing to copy. A record that has older keys overrides the upgrade.
class VersionConverterMockNullToV0 : public VersionConverterReactiveBase {
public:
    RecordVersion FromVersion() const final { return std::nullopt; }
    RecordVersion ToVersion() const final { return SaveVersionConstants::Version_1_0; }

protected:
    void UpgradeProperties(Json& /*record*/) const override {}
    void DowngradeProperties(Json& /*record*/) const final {}
};

} // namespace pindra::framework
