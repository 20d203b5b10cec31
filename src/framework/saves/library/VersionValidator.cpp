/*
 * Defines three converters for one example record and runs stored texts through the general
 * walker. Each converter is made from a pair of constant forms, so going down is the same change
 * as going up with the ends exchanged. Where the walker has nothing to convert, the stored text
 * itself is the answer.
 */
#include "framework/saves/library/VersionValidator.h"

#include <nlohmann/json.hpp>

namespace pindra::framework {
namespace {

// The example record's one member, as a version has it.
struct LevelForm {
    std::string_view version;
    std::string_view name;
    int value;
};

constexpr LevelForm V0{SaveVersionConstants::Version_1_0, "Level", 0};
constexpr LevelForm V1{SaveVersionConstants::Version_1_1, "Level1", 100};
constexpr LevelForm V2{SaveVersionConstants::Version_1_2, "Level2", 200};
constexpr LevelForm V3{SaveVersionConstants::Version_1_3, "Level3", 300};

template <const LevelForm& Older, const LevelForm& Newer>
class LevelConverter final : public VersionConverterReactiveBase {
    RecordVersion FromVersion() const override { return Older.version; }
    RecordVersion ToVersion() const override { return Newer.version; }
    void UpgradeProperties(Json& record) const override { Change(record, Older, Newer); }
    void DowngradeProperties(Json& record) const override { Change(record, Newer, Older); }

    // The key is renamed first, so that the value then lands under the new name. From V1 to V2,
    // "Level1" becomes "Level2" and holds {"Value": 200}, whatever number was stored before.
    static void Change(Json& record, const LevelForm& from, const LevelForm& to) {
        ChangeKey(record, from.name, to.name);
        ChangeReactiveValue(record, to.name, to.value);
    }
};

using ConverterV0ToV1 = LevelConverter<V0, V1>;
using ConverterV1ToV2 = LevelConverter<V1, V2>;
using ConverterV2ToV3 = LevelConverter<V2, V3>;

} // namespace

ConverterTable VersionConvertersData::Converters() {
    const ConverterList levelConverters{std::make_shared<ConverterV0ToV1>(), std::make_shared<ConverterV1ToV2>(),
                                        std::make_shared<ConverterV2ToV3>()};
    // The walker searches a list by version, so the order of the converters in it does not matter.
    return {{std::string(SaveDataConstants::LevelSaveData), levelConverters}};
}

VersionValidator::VersionValidator() : _walker(VersionConvertersData::Converters()) {}

Json VersionValidator::CheckVersionAndGetConvertedJson(const ISaveData& record, const Json& stored) const {
    const JsonField version = JsonField(stored, record.SaveKey())[SavePropertyNameConstants::Version];
    // Must come before the walker, which would take a missing version for an older one and look
    // for a way up, and would reject an empty one as no number.
    if (!version.Exists() || version.IsNull() || version.AsString().empty())
        return stored;
    return _walker.CheckVersionAndGetConvertedJson(record, stored).value_or(stored);
}

} // namespace pindra::framework
