/*
 * Parses JSON text into an ordered document and gives checked access to its parts. ParseJson scans
 * the raw text for depth, then lets the library's event parser drive a builder that keeps a stack
 * of open containers, and turns library errors into DataError. A JsonField walks the finished
 * document: indexing gives a child with a longer path even where nothing is found, and the typed
 * accessors check the kind of value before taking it. A failed check in an accessor ends in Fail,
 * which joins file, path, expectation and a short quote of the value.
 */
#include "engine/assets/JsonField.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace pindra::engine {
namespace {

// Parsing needs no stack, but copying, comparing and writing a document recurse.
constexpr int DeepestNesting = 64;

// Counts brackets outside strings without parsing. The loop ends as soon as the depth passes the
// limit, so the 65th open bracket settles the answer.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        // A backslash in a string skips the character after it, so an escaped quote does not end
        // the string and brackets in text do not count.
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DeepestNesting;
}

// Builds the document as the library's own parser does, but appends each member of an object where that parser would
// first look for it among the others: an object of many members took time with the square of their number. A repeated
// name keeps its first place and takes the last value, as with the library.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        // The pointer stays good while the container is open: its parent cannot grow until the
        // matching end event pops it.
        _open.push_back(Add(Json::object()));
        return true;
    }

    bool key(Json::string_t& name) {
        // The member is appended with null at once, and the next value event fills it through
        // `_member`. A nested object may repoint `_member`, but the next key sets it again before
        // it is used.
        _member = &_open.back()->get_ref<Json::object_t&>().emplace_back(std::move(name), nullptr).second;
        return true;
    }

    bool end_object() {
        // Runs once all members are in and no child is open, since it may move values and so
        // invalidate pointers into this object.
        WithoutRepeatedNames(_open.back()->get_ref<Json::object_t&>());
        _open.pop_back();
        return true;
    }

    bool start_array(std::size_t) {
        _open.push_back(Add(Json::array()));
        return true;
    }

    bool end_array() {
        _open.pop_back();
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw error;
    }

private:
    // Where the value went, which stays valid until its container grows.
    Json* Add(Json value) {
        // With nothing open the value is the root. In an array it is appended, and in an object it
        // goes to the slot that the last key made.
        if (_open.empty())
            return &(_root = std::move(value));
        if (Json& container = *_open.back(); container.is_array())
            return &container.get_ref<Json::array_t&>().emplace_back(std::move(value));
        return &(*_member = std::move(value));
    }

    static void WithoutRepeatedNames(Json::object_t& members) {
        std::unordered_map<std::string_view, std::size_t> places;
        places.reserve(members.size());
        bool isRepeated = false;
        // try_emplace stands before the `||` so that it runs for every name, even after a repeat
        // was found.
        for (const auto& [name, value] : members)
            isRepeated = !places.try_emplace(name, places.size()).second || isRepeated;
        if (!isRepeated)
            return;

        // The second pass needs positions in `unique`, so the map starts afresh. From
        // {"a":1,"b":2,"a":3} it builds {"a":3,"b":2}: the second "a" finds place 0 and overwrites
        // the value there.
        places.clear();
        Json::object_t unique;
        for (auto& [name, value] : members) {
            const auto [place, isNew] = places.try_emplace(name, unique.size());
            // The name is copied, not moved, because the keys of `places` are views into the names
            // in `members`.
            if (isNew)
                unique.emplace_back(name, std::move(value));
            else
                (unique.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
        }
        members = std::move(unique);
    }

    Json& _root;
    std::vector<Json*> _open;
    Json* _member = nullptr;
};

// Hostile input must not make a message as long as itself.
std::string Shortened(std::string_view text, std::size_t length) {
    return text.size() <= length ? std::string(text) : fmt::format("{}...", text.substr(0, length));
}

} // namespace

// An empty field, as for a whole file that cannot be read, drops its separator too, leaving "file:
// problem".
DataError::DataError(std::string_view file, std::string_view field, std::string_view problem)
    : StartupError(fmt::format("{}: {}{}{}", file, Shortened(field, 200), field.empty() ? "" : ": ", problem)) {}

JsonField::JsonField(const Json& document, std::string_view file, UnknownFields unknownFields)
    : _value(&document), _file(file), _unknownFields(unknownFields) {}

// Copying the parent carries the file name and the unknown-field policy down to every descendant.
JsonField JsonField::Child(const Json* value, std::string path) const {
    JsonField child = *this;
    child._value = value;
    child._path = std::move(path);
    return child;
}

JsonField JsonField::operator[](std::string_view name) const {
    const Json* member = nullptr;
    // An empty place, or a value that is no object, gives an empty child rather than an error, so
    // a chain such as `at["a"]["b"]` fails only when it is read, with the full path.
    if (_value) {
        if (const auto found = _value->find(std::string(name)); found != _value->end())
            member = &*found;
    }
    return Child(member, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name));
}

JsonField JsonField::operator[](std::size_t index) const {
    // An index past the end gives an empty place. Its path still grows, from "plates" to
    // "plates[2]".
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
    // 5.5 stops here. A huge whole number such as 1e30 passes and is caught by the range check,
    // which has to come before the cast because an out-of-range conversion is undefined.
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
    // A missing value or one of another kind counts as not found, so it too is answered with the
    // list of choices.
    const auto choice = _value && _value->is_string() ? std::ranges::find(choices, AsString()) : choices.end();
    if (choice == choices.end())
        Fail(fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")));
    // ReadJson uses this position as an index into EnumValues, so names and values must be in the
    // same order.
    return choice - choices.begin();
}

std::size_t JsonField::ArraySize() const {
    Require(_value && _value->is_array(), "an array");
    return _value->size();
}

// The names are views into the document and are good only while it lives unchanged.
std::vector<std::string_view> JsonField::MemberNames() const {
    Require(_value && _value->is_object(), "an object");
    std::vector<std::string_view> names;
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>())
        names.emplace_back(name);
    return names;
}

std::vector<std::pair<std::string_view, JsonField>> JsonField::Members() const {
    Require(_value && _value->is_object(), "an object");
    std::vector<std::pair<std::string_view, JsonField>> members;
    members.reserve(_value->size());
    // Children are made straight from the iterator, since operator[] would search the object again
    // for each name.
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(name, Child(&member, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name)));
    return members;
}

void JsonField::RequireObjectOf(std::span<const std::string_view> names) const {
    // MemberNames throws for anything but an object, so that demand holds even when unknown fields
    // are ignored.
    for (const std::string_view name : MemberNames()) {
        if (_unknownFields == UnknownFields::Refuse && std::ranges::find(names, name) == names.end()) {
            throw DataError(_file, (*this)[name]._path,
                            fmt::format("unknown field; expected one of {}", fmt::join(names, ", ")));
        }
    }
}

void JsonField::Fail(std::string_view expected) const {
    // Arrays and objects are not quoted, as writing them out could be long; an absent place has
    // nothing to quote.
    const bool isQuotable = _value && _value->is_primitive();
    const std::string found = isQuotable ? ", not " + Shortened(JsonText(*_value), 60) : "";
    throw DataError(_file, _path, fmt::format("expected {}{}", expected, found));
}

void JsonField::Require(bool condition, std::string_view expected) const {
    if (!condition)
        Fail(expected);
}

Json ParseJson(std::string_view text, std::string_view file) {
    // Must come before parsing, since the finished document is handled by recursive code.
    if (IsNestedTooDeeply(text))
        throw DataError(file, {}, fmt::format("expected JSON nested at most {} deep", DeepestNesting));
    try {
        Json document;
        DocumentBuilder builder(document);
        // The result needs no check: a syntax error reaches parse_error, which throws.
        Json::sax_parse(text, &builder);
        return document;
    } catch (const Json::exception& error) {
        std::string_view reason = error.what();
        // Cuts through the first space, which removes a prefix such as
        // "[json.exception.parse_error.101]". Without a space, npos + 1 is 0 and nothing is cut.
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
    // With the library's default handler, dump would throw on invalid UTF-8, even while Fail is
    // composing its message.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace pindra::engine
