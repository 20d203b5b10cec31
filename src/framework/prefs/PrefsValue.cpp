/*
 * Moves one typed value between memory and its preference key. Both constructors end in Load,
 * which picks the stored value or the fallback; arithmetic values then pass through SetValue, as
 * those from Add do. Store and Fetch pick the storage form at compile time, and their branches
 * must agree for each T.
 */
#include "framework/prefs/PrefsValue.h"

#include "engine/assets/Json.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <charconv>

namespace pindra::framework {
namespace {

// Gives the array an object around it, so 3 and 5 are stored as {"Array":[3,5]}.
struct ArrayWrapper {
    std::vector<int> Array;
};
BOOST_DESCRIBE_STRUCT(ArrayWrapper, (), (Array))

template <class T>
void Store(const std::string& key, const T& value) {
    if constexpr (std::integral<T>)
        Preferences::SetInt(key, value);
    else if constexpr (std::same_as<T, float>)
        Preferences::SetFloat(key, value);
    else if constexpr (std::same_as<T, std::vector<int>>)
        Preferences::SetString(key, WriteJsonText(ArrayWrapper{value}));
    else
        Preferences::SetString(key, fmt::format("{}", value));
    Preferences::Flush();
}

// Nothing for a text that is no number.
template <class T>
std::optional<T> Fetch(const std::string& key) {
    if constexpr (std::integral<T>) {
        return Preferences::GetInt(key);
    } else if constexpr (std::same_as<T, float>) {
        return Preferences::GetFloat(key);
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        return ReadJsonText<ArrayWrapper>(Preferences::GetString(key, "{}"), key, UnknownFields::Ignore).Array;
    } else if constexpr (std::same_as<T, double>) {
        // A double is kept as text in fmt's shortest form that reads back as the same number.
        const std::string text = Preferences::GetString(key);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up: "12abc" parses as 12 but stops at the "a", so it counts
        // as no number.
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    } else {
        return Preferences::GetString(key);
    }
}

} // namespace

template <class T>
PrefsValue<T>::PrefsValue(std::string key) : _key(std::move(key)) {
    Load(std::nullopt);
}

template <class T>
PrefsValue<T>::PrefsValue(std::string key, T valueIfNone) : _key(std::move(key)) {
    Load(std::move(valueIfNone));
}

template <class T>
void PrefsValue<T>::Load(std::optional<T> valueIfNone) {
    // The fallback counts only while the key is missing; a stored value wins over it.
    std::optional<T> value = valueIfNone && !Preferences::HasKey(_key) ? valueIfNone : Fetch<T>(_key);
    if (!value)
        return;

    // An array is only cached here, so a fallback array reaches storage with the first SetValue.
    if constexpr (std::is_arithmetic_v<T>)
        SetValue(*value);
    else
        _valueCached = std::move(*value);

    // Even an empty string creates its key.
    if constexpr (std::same_as<T, std::string>)
        Store(_key, _valueCached);
}

template <class T>
void PrefsValue<T>::SetValue(T value) {
    constexpr bool isAlwaysWritten = std::same_as<T, double> || std::same_as<T, std::vector<int>>;
    if (!isAlwaysWritten && value == _valueCached)
        return;
    // Cached and stored before the event, so a handler that calls Value() sees the new value.
    _valueCached = std::move(value);
    Store(_key, _valueCached);
    OnChanged.Raise(_valueCached);
}

template <class T>
void PrefsValue<T>::Add(T delta)
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
{
    if constexpr (std::integral<T>) {
        // The sum is taken in 64 bits: 2147483647 plus 1 gives 2147483648, which no int holds, and
        // it throws before anything changes.
        if (!std::in_range<T>(std::int64_t{_valueCached} + delta))
            throw std::overflow_error("the preference \"" + _key + "\" overflows");
    }
    SetValue(_valueCached + delta);
}

// The member templates are defined in this source file, so another T needs its own line here to
// link.
template class PrefsValue<bool>;
template class PrefsValue<int>;
template class PrefsValue<float>;
template class PrefsValue<double>;
template class PrefsValue<std::string>;
template class PrefsValue<std::vector<int>>;

} // namespace pindra::framework
