#include "engine/assets/JsonField.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pindra::engine {
namespace {

// Parsing needs no stack, but copying, comparing and writing a document recurse.
constexpr int DeepestNesting = 64;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DeepestNesting;
}

// Hostile input must not make a message as long as itself.
std::string Shortened(std::string_view text, std::size_t length) {
    return text.size() <= length ? std::string(text) : fmt::format("{}...", text.substr(0, length));
}

} // namespace

DataError::DataError(std::string_view file, std::string_view field, std::string_view problem)
    : StartupError(fmt::format("{}: {}{}{}", file, Shortened(field, 200), field.empty() ? "" : ": ", problem)) {}

JsonField::JsonField(const Json& document, std::string_view file, UnknownFields unknownFields)
    : _value(&document), _file(file), _unknownFields(unknownFields) {}

JsonField JsonField::Child(const Json* value, std::string path) const {
    JsonField child = *this;
    child._value = value;
    child._path = std::move(path);
    return child;
}

JsonField JsonField::operator[](std::string_view name) const {
    const Json* member = nullptr;
    if (_value) {
        if (const auto found = _value->find(std::string(name)); found != _value->end())
            member = &*found;
    }
    return Child(member, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name));
}

JsonField JsonField::operator[](std::size_t index) const {
    const bool exists = _value && _value->is_array() && index < _value->size();
    return Child(exists ? &(*_value)[index] : nullptr, fmt::format("{}[{}]", _path, index));
}

bool JsonField::IsNull() const {
    return _value && _value->is_null();
}

const Json& JsonField::Value() const {
    Require(Exists(), "a value");
    return *_value;
}

bool JsonField::AsBool() const {
    Require(_value && _value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t JsonField::AsInteger(std::int64_t min, std::int64_t max) const {
    Require(_value && _value->is_number(), "a whole number");

    // Exact for every integer that JSON can bring, and lets 5.0 pass for 5.
    const auto number = _value->get<long double>();
    Require(number == std::floor(number), "a whole number");
    if (number < min || number > max)
        Fail(fmt::format("a whole number from {} to {}", min, max));
    return static_cast<std::int64_t>(number);
}

double JsonField::AsNumber() const {
    Require(_value && _value->is_number(), "a number");
    return _value->get<double>();
}

const std::string& JsonField::AsString() const {
    Require(_value && _value->is_string(), "a string");
    return _value->get_ref<const std::string&>();
}

std::size_t JsonField::AsChoice(std::span<const std::string_view> choices) const {
    const auto choice = _value && _value->is_string() ? std::ranges::find(choices, AsString()) : choices.end();
    if (choice == choices.end())
        Fail(fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")));
    return choice - choices.begin();
}

std::size_t JsonField::ArraySize() const {
    Require(_value && _value->is_array(), "an array");
    return _value->size();
}

std::vector<std::string_view> JsonField::MemberNames() const {
    Require(_value && _value->is_object(), "an object");
    std::vector<std::string_view> names;
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>())
        names.emplace_back(name);
    return names;
}

void JsonField::RequireObjectOf(std::span<const std::string_view> names) const {
    for (const std::string_view name : MemberNames()) {
        if (_unknownFields == UnknownFields::Refuse && std::ranges::find(names, name) == names.end()) {
            throw DataError(_file, (*this)[name]._path,
                            fmt::format("unknown field; expected one of {}", fmt::join(names, ", ")));
        }
    }
}

void JsonField::Fail(std::string_view expected) const {
    const bool isQuotable = _value && _value->is_primitive();
    const std::string found = isQuotable ? ", not " + Shortened(JsonText(*_value), 60) : "";
    throw DataError(_file, _path, fmt::format("expected {}{}", expected, found));
}

void JsonField::Require(bool condition, std::string_view expected) const {
    if (!condition)
        Fail(expected);
}

Json ParseJson(std::string_view text, std::string_view file) {
    if (IsNestedTooDeeply(text))
        throw DataError(file, {}, fmt::format("expected JSON nested at most {} deep", DeepestNesting));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        std::string_view reason = error.what();
        reason.remove_prefix(reason.find(' ') + 1); // The library's code for the error.
        throw DataError(file, {}, fmt::format("expected JSON: {}", Shortened(reason, 200)));
    }
}

Json ParseJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw DataError(file.native(), {}, "the file is missing or cannot be read");
    return ParseJson(*text, file.native());
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace pindra::engine
