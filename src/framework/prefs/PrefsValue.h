#pragma once

// Single values, each bound to one preference key: read once, kept in memory, and written and flushed when assigned.
// They have nothing to do with the versioned save records.

#include "engine/core/Event.h"
#include "framework/Basics.h"

#include <optional>
#include <string>
#include <vector>

namespace pindra::framework {

// Construction assigns what it read, so it writes a value other than zero or false straight back.
template <class T>
class PrefsValue {
public:
    explicit PrefsValue(std::string key);
    PrefsValue(std::string key, T valueIfNone);

    const T& Value() const { return _valueCached; }

    // An equal value is neither written nor announced, except that a double or an array always is.
    void SetValue(T value);

    // Throws `std::overflow_error` when an integer cannot hold the sum.
    void Add(T delta)
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>);

    Event<const T&> OnChanged;

private:
    void Load(std::optional<T> valueIfNone);

    std::string _key;
    T _valueCached{};
};

using PrefsBool = PrefsValue<bool>;
using PrefsInt = PrefsValue<int>;
using PrefsFloat = PrefsValue<float>;
using PrefsDouble = PrefsValue<double>;
using PrefsString = PrefsValue<std::string>;
using PrefsIntArray = PrefsValue<std::vector<int>>;

} // namespace pindra::framework
