/*
 * Wraps one value of a save record so that a change raises an event. ReadJson also goes through
 * SetValue, so loading a different value raises ValueChanged just as an assignment does.
 */
#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Event.h"
#include "framework/Basics.h"

#include <optional>
#include <string>

namespace pindra::framework {

// A saved value that tells when it changes, at once and only when it really does. It is stored as {"Value": v}.
template <class T>
class ReactiveProperty final : public Trackable {
public:
    // Sets the member directly, so the default raises nothing.
    explicit ReactiveProperty(T defaultValue = {}) : _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        // Raised after the assignment, because the event carries no argument and handlers have to
        // ask Value().
        ValueChanged.Raise();
    }

    void ReadJson(const JsonField& field) {
        static constexpr std::array<std::string_view, 1> Members{"Value"};
        field.RequireObjectOf(Members);
        // An object without "Value" leaves the present value alone: {} read over 5 keeps 5.
        if (const JsonField value = field["Value"]; value.Exists())
            SetValue(engine::ReadJson<T>(value));
    }

    Json WriteJson() const { return Json::object({{"Value", engine::WriteJson(_value)}}); }

    Event<> ValueChanged;

private:
    T _value;
};

using ReactivePropertyInt = ReactiveProperty<int>;
using ReactivePropertyBool = ReactiveProperty<bool>;
using ReactivePropertyString = ReactiveProperty<std::optional<std::string>>;
using ReactivePropertyDateTimeNullable = ReactiveProperty<std::optional<DateTime>>;

} // namespace pindra::framework
