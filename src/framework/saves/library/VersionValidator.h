#pragma once

// The general library's form of migration, with a chain of converters for an example record.

#include "framework/saves/versions/DataVersionValidator.h"

namespace pindra::framework {

namespace SaveDataConstants {

inline constexpr std::string_view LevelSaveData = "LevelSaveData";

} // namespace SaveDataConstants

class IVersionValidator {
public:
    virtual ~IVersionValidator() = default;
    virtual Json CheckVersionAndGetConvertedJson(const ISaveData& record, const Json& stored) const = 0;
};

// Unlike the game's validator, it leaves a text without a version as it is.
class VersionValidator final : public IVersionValidator {
public:
    VersionValidator();

    Json CheckVersionAndGetConvertedJson(const ISaveData& record, const Json& stored) const override;

private:
    DataVersionValidator _walker;
};

namespace VersionConvertersData {

// "LevelSaveData" from "1.0" to "1.3". Each step renames the level member and gives it a new value.
ConverterTable Converters();

} // namespace VersionConvertersData
} // namespace pindra::framework
