#pragma once

// What an analytics event carries: named values that keep the order in which they were first set.
//
//   EventProperties properties{{"level_number", 4}, {"placement", "win"}};

#include "engine/core/Basics.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pindra::sdk {

class PropertyValue;
struct Property;

class EventProperties {
public:
    // Defined elsewhere, because a `Property` may hold further properties and so is not complete yet.
    EventProperties();
    EventProperties(std::initializer_list<Property> properties);
    EventProperties(const EventProperties&);
    EventProperties(EventProperties&&) noexcept;
    EventProperties& operator=(const EventProperties&);
    EventProperties& operator=(EventProperties&&) noexcept;
    ~EventProperties();

    // Replaces the value of a key that is present, which keeps its place.
    void Set(std::string key, PropertyValue value);
    void SetAll(const EventProperties& others);

    // Leaves a key that is present as it is, and answers false.
    bool Add(std::string key, PropertyValue value);
    void AddAll(const EventProperties& others);

    // Null when absent. Valid until the next change.
    const PropertyValue* Find(std::string_view key) const;

    bool IsEmpty() const;
    std::vector<Property>::const_iterator begin() const;
    std::vector<Property>::const_iterator end() const;

    bool operator==(const EventProperties& other) const;

private:
    std::vector<Property> _properties;
};

// A float stays a float: vendors treat it differently from a double, and it is written with fewer digits.
class PropertyValue {
public:
    using List = std::vector<PropertyValue>;
    using Variant = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, List,
                                 EventProperties>;

    PropertyValue() = default;
    PropertyValue(bool value) : _value(value) {}
    PropertyValue(std::signed_integral auto value) : _value(std::int64_t{value}) {}
    PropertyValue(std::unsigned_integral auto value) : _value(std::uint64_t{value}) {}
    PropertyValue(float value) : _value(value) {}
    PropertyValue(double value) : _value(value) {}
    PropertyValue(char value) : _value(std::string(1, value)) {}
    PropertyValue(const char* value) : _value(std::string(value)) {}
    PropertyValue(std::string_view value) : _value(std::string(value)) {}
    PropertyValue(std::string value) : _value(std::move(value)) {}
    PropertyValue(List values) : _value(std::move(values)) {}
    PropertyValue(EventProperties values) : _value(std::move(values)) {}

    bool HasValue() const { return !std::holds_alternative<std::monostate>(_value); }
    const Variant& Get() const { return _value; }

    bool operator==(const PropertyValue&) const = default;

private:
    Variant _value;
};

struct Property {
    std::string key;
    PropertyValue value;

    bool operator==(const Property&) const = default;
};

// Plain ASCII without blanks. A number that is not finite becomes null.
std::string ToJson(const EventProperties& properties);

// For vendors that take only text: "True" or "False", a number's shortest form, JSON for a list or a map.
std::string ToText(const PropertyValue& value);

} // namespace pindra::sdk
