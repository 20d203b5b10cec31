/*
 * Stores event properties as a list with unique keys in the order they were added, and writes them
 * out as JSON or text. Set overwrites a present key while Add leaves it alone, and the bulk
 * versions follow the same two rules. ToJson and ToText rely on JsonWriter, which calls itself for
 * nested lists and objects. Lookups scan the list from the start, so their cost grows with its
 * length.
 */
#include "sdk/analytics/EventProperties.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace pindra::sdk {
namespace {

// Numbers are written here because a JSON library widens floats, which turns 0.1 into 0.10000000149011612.
struct JsonWriter {
    std::string operator()(const PropertyValue& value) const { return std::visit(*this, value.Get()); }
    std::string operator()(std::monostate) const { return "null"; }
    // Booleans come here too, as bool is an integral type, and fmt writes them as true or false.
    std::string operator()(std::integral auto value) const { return fmt::to_string(value); }

    std::string operator()(std::floating_point auto value) const {
        // JSON has no NaN or infinity, so those become null.
        return std::isfinite(value) ? fmt::to_string(value) : "null";
    }

    std::string operator()(const std::string& text) const {
        constexpr bool EscapeNonAscii = true;
        // Invalid UTF-8 is replaced, where the default handler would make dump throw.
        return nlohmann::json(text).dump(-1, ' ', EscapeNonAscii, nlohmann::json::error_handler_t::replace);
    }

    std::string operator()(const Property& member) const { return (*this)(member.key) + ':' + (*this)(member.value); }
    std::string operator()(const PropertyValue::List& values) const { return '[' + Join(values) + ']'; }
    std::string operator()(const EventProperties& members) const { return '{' + Join(members) + '}'; }

    template <class Range>
    std::string Join(const Range& items) const {
        std::string text;
        for (const auto& item : items) {
            // Empty text marks the first item. This works because no item is written as nothing:
            // even an empty string gives two quotes.
            if (!text.empty())
                text += ',';
            text += (*this)(item);
        }
        return text;
    }
};

} // namespace

EventProperties::EventProperties() = default;
EventProperties::EventProperties(const EventProperties&) = default;
EventProperties::EventProperties(EventProperties&&) noexcept = default;
EventProperties& EventProperties::operator=(const EventProperties&) = default;
EventProperties& EventProperties::operator=(EventProperties&&) noexcept = default;
EventProperties::~EventProperties() = default;

// Goes through Set, so a repeated key is stored once, with its last value at its first position:
// a=1, b=2, a=3 becomes a=3, b=2.
EventProperties::EventProperties(std::initializer_list<Property> properties) {
    for (const auto& [key, value] : properties)
        Set(key, value);
}

void EventProperties::Set(std::string key, PropertyValue value) {
    if (const auto present = std::ranges::find(_properties, key, &Property::key); present != _properties.end())
        present->value = std::move(value);
    else
        _properties.push_back({std::move(key), std::move(value)});
}

void EventProperties::SetAll(const EventProperties& others) {
    for (const auto& [key, value] : others)
        Set(key, value);
}

// Returns false and drops the new value when the key is present. With a=1 stored, adding a=2
// leaves 1, whereas Set would store 2.
bool EventProperties::Add(std::string key, PropertyValue value) {
    if (Find(key))
        return false;
    _properties.push_back({std::move(key), std::move(value)});
    return true;
}

// Values already here win over those in `others`, the reverse of SetAll.
void EventProperties::AddAll(const EventProperties& others) {
    for (const auto& [key, value] : others)
        Add(key, value);
}

// The pointer leads into the list, so a later Set or Add may invalidate it. Null means that the
// key is absent; a key that holds an empty value is still found.
const PropertyValue* EventProperties::Find(std::string_view key) const {
    const auto found = std::ranges::find(_properties, key, &Property::key);
    return found != _properties.end() ? &found->value : nullptr;
}

bool EventProperties::IsEmpty() const {
    return _properties.empty();
}

std::vector<Property>::const_iterator EventProperties::begin() const {
    return _properties.begin();
}

std::vector<Property>::const_iterator EventProperties::end() const {
    return _properties.end();
}

// Order counts: the same pairs added in a different order compare unequal.
bool EventProperties::operator==(const EventProperties& other) const = default;

std::string ToJson(const EventProperties& properties) {
    return JsonWriter()(properties);
}

// Only the outermost value is treated differently from JSON: a string loses its quotes and true
// becomes True. Inside a list both keep their JSON form, as in ["abc",true].
std::string ToText(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value.Get()))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value.Get()))
        return *flag ? "True" : "False";
    return JsonWriter()(value);
}

} // namespace pindra::sdk
