#pragma once

#include "framework/Basics.h"

#include <optional>
#include <string>
#include <string_view>

namespace pindra::framework {

namespace SavePropertyNameConstants {

inline constexpr char Version[] = "Version";
inline constexpr char SaveKey[] = "SaveKey";

} // namespace SavePropertyNameConstants

namespace SaveVersionConstants {

inline constexpr std::string_view Version_1_0 = "1.0";
inline constexpr std::string_view Version_1_1 = "1.1";
inline constexpr std::string_view Version_1_2 = "1.2";
inline constexpr std::string_view Version_1_3 = "1.3";

} // namespace SaveVersionConstants

// A save record: one JSON text in the preferences.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual std::string_view SaveKey() const = 0;

    // The version that this program writes.
    virtual std::string_view Version() const = 0;
};

// For a record that keeps its version by itself.
class SaveDataBase : public ISaveData {};

// The base of the game's records; SaveModel.h shows one.
class SaveDataVersioned : public ISaveData {
public:
    std::string_view Version() const final { return SaveVersionConstants::Version_1_0; }

    // The version of the text that was loaded; none in a new record.
    std::optional<std::string> CurrentVersion;
};

} // namespace pindra::framework
