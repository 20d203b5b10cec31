#pragma once

#include "engine/core/StartupError.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pindra::engine {

// Objects keep the order of their members.
using Json = nlohmann::ordered_json;

// "levels/001.json: plates[2].layer: expected a whole number from 1 to 99". Uncaught at start, it ends the program.
class DataError : public StartupError {
public:
    DataError(std::string_view file, std::string_view field, std::string_view problem);
};

enum class UnknownFields { Refuse, Ignore };

// A place in a JSON document that knows the way to itself, so that a complaint can name it. The place may be empty.
// It refers to the document and to the file name, which must outlive it. Every `As` throws `DataError` on a mismatch.
class JsonField {
public:
    JsonField(const Json& document, std::string_view file, UnknownFields unknownFields = UnknownFields::Refuse);

    // An empty place when there is no such member or element.
    JsonField operator[](std::string_view name) const;
    JsonField operator[](std::size_t index) const;

    bool Exists() const { return _value != nullptr; }
    bool IsNull() const;
    const Json& Value() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    const std::string& AsString() const;

    // The position of the string among `choices`.
    std::size_t AsChoice(std::span<const std::string_view> choices) const;
    void RequireOneOf(std::initializer_list<std::string_view> choices) const { AsChoice(choices); }

    std::size_t ArraySize() const;
    std::vector<std::string_view> MemberNames() const;

    // Each member with its name, in order, in time linear in their number.
    std::vector<std::pair<std::string_view, JsonField>> Members() const;

    // Demands an object, and no members but these unless unknown ones are ignored.
    void RequireObjectOf(std::span<const std::string_view> names) const;

    // `expected` completes "expected ...": "at least one box".
    [[noreturn]] void Fail(std::string_view expected) const;
    void Require(bool condition, std::string_view expected) const;

private:
    JsonField Child(const Json* value, std::string path) const;

    const Json* _value;
    std::string_view _file;
    std::string _path;
    UnknownFields _unknownFields;
};

// Both throw `DataError`, also for nesting deep enough to endanger the stack. `file` is only for the message.
Json ParseJson(std::string_view text, std::string_view file);
Json ParseJsonFile(const std::filesystem::path& file);

// Compact unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& value, int indent = -1);

} // namespace pindra::engine
