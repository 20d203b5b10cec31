#pragma once

// One checked reader and one writer for all data. They know bool, numbers, strings, `Vec2` and `Vec3` (arrays), `Color`
// ("#RRGGBB" or "#RRGGBBAA"), `Seconds` (a number), `DateTime` (ISO 8601), `Json` itself, `Sprite` (its name; never
// written), described enumerations (by name), `optional` (null), `vector`, `array`, maps with string or enumeration
// keys, and described structs:
//
//     struct LivesConfig {
//         int MaxLives = 5;
//         std::string Icon;
//
//         static constexpr std::array RequiredFields{"Icon"};
//         void Validate(const JsonField& at) const { at["MaxLives"].Require(MaxLives > 0, "at least 1"); }
//     };
//     BOOST_DESCRIBE_STRUCT(LivesConfig, (), (MaxLives, Icon))
//
// Reading fills a struct in place, so a missing member keeps its default unless it is in `RequiredFields`. `Validate`
// runs once its struct is read, and also on a struct that was left out. Both are optional. A struct's own members are
// written before those of its bases. A type with a form of its own has `void ReadJson(const JsonField&)` and, if it is
// ever written, `Json WriteJson() const`.

#include "engine/assets/JsonField.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace pindra::engine {

class Sprite;

namespace detail {

void ReadPlain(const JsonField& field, bool& value);
void ReadPlain(const JsonField& field, float& value);
void ReadPlain(const JsonField& field, double& value);
void ReadPlain(const JsonField& field, std::string& value);
void ReadPlain(const JsonField& field, Vec2& value);
void ReadPlain(const JsonField& field, Vec3& value);
void ReadPlain(const JsonField& field, Color& value);
void ReadPlain(const JsonField& field, Seconds& value);
void ReadPlain(const JsonField& field, DateTime& value);
void ReadPlain(const JsonField& field, Json& value);
void ReadPlain(const JsonField& field, Sprite& value);

Json WritePlain(float value);
Json WritePlain(Vec2 value);
Json WritePlain(Vec3 value);
Json WritePlain(Color value);
Json WritePlain(Seconds value);
Json WritePlain(DateTime value);

template <class T, class... Candidate>
concept OneOf = (std::same_as<T, Candidate> || ...);

template <class T>
concept DescribedStruct = boost::describe::has_describe_members<T>::value;

template <class T>
concept OptionalValue = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept ReadsItself = requires(T& value, const JsonField& field) { value.ReadJson(field); };

} // namespace detail

// Calls `visit(name, member)` for each member of a described struct, in the order in which they are written.
template <class T, class Visit>
void ForEachMember(T& object, Visit&& visit) {
    using namespace boost::describe;
    using Struct = std::remove_const_t<T>;
    boost::mp11::mp_for_each<describe_members<Struct, mod_any_access>>(
        [&](auto member) { visit(std::string_view(member.name), object.*member.pointer); });
    boost::mp11::mp_for_each<describe_bases<Struct, mod_public>>([&]<class Entry>(Entry) {
        using Base = std::conditional_t<std::is_const_v<T>, const typename Entry::type, typename Entry::type>;
        ForEachMember(static_cast<Base&>(object), visit);
    });
}

template <class T>
std::vector<std::string_view> JsonMemberNames(const T& object) {
    std::vector<std::string_view> names;
    ForEachMember(object, [&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
}

template <class T>
void ReadJson(const JsonField& field, T& value);

// The reading of a described struct, for a `ReadJson` member that only adds to it.
template <detail::DescribedStruct T>
void ReadJsonMembers(const JsonField& field, T& value) {
    if (field.Exists()) {
        field.RequireObjectOf(JsonMemberNames(value));
        if constexpr (requires { T::RequiredFields; }) {
            for (const std::string_view name : T::RequiredFields)
                field[name].Require(field[name].Exists(), "a value: this field is required");
        }
    }

    ForEachMember(value, [&]<class Member>(std::string_view name, Member& member) {
        const JsonField child = field[name];
        if (child.Exists() || (detail::DescribedStruct<Member> && !detail::ReadsItself<Member>))
            ReadJson(child, member);
    });
    if constexpr (requires { value.Validate(field); })
        value.Validate(field);
}

// Throws `DataError`, and may then have filled a part of `value`.
template <class T>
void ReadJson(const JsonField& field, T& value) {
    if constexpr (detail::ReadsItself<T>) {
        value.ReadJson(field);
    } else if constexpr (requires { detail::ReadPlain(field, value); }) {
        detail::ReadPlain(field, value);
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        constexpr auto max = std::min<std::uint64_t>(Limits::max(), std::numeric_limits<std::int64_t>::max());
        value = static_cast<T>(field.AsInteger(Limits::min(), max));
    } else if constexpr (DescribedEnum<T>) {
        value = EnumValues<T>[field.AsChoice(EnumNames<T>)];
    } else if constexpr (detail::DescribedStruct<T>) {
        ReadJsonMembers(field, value);
    } else if constexpr (detail::OptionalValue<T>) {
        if (field.IsNull())
            value.reset();
        else
            ReadJson(field, value ? *value : value.emplace());
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const std::string_view name : field.MemberNames()) {
            typename T::key_type key{};
            if constexpr (DescribedEnum<typename T::key_type>) {
                const auto parsed = ParseEnum<typename T::key_type>(name);
                field[name].Require(parsed.has_value(), "a known name as the key");
                key = *parsed;
            } else {
                key = name;
            }
            ReadJson(field[name], value[key]);
        }
    } else {
        static_assert(std::ranges::range<T>, "describe this type, or give it a ReadJson member");
        if constexpr (requires { value.clear(); })
            value = T(field.ArraySize());
        else if (field.ArraySize() != value.size())
            field.Fail("an array of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < value.size(); ++i)
            ReadJson(field[i], value[i]);
    }
}

template <class T>
T ReadJson(const JsonField& field) {
    T value{};
    ReadJson(field, value);
    return value;
}

template <class T>
T ReadJsonText(std::string_view text, std::string_view file, UnknownFields unknownFields = UnknownFields::Refuse) {
    return ReadJson<T>(JsonField(ParseJson(text, file), file, unknownFields));
}

template <class T>
T ReadJsonFile(const std::filesystem::path& file, UnknownFields unknownFields = UnknownFields::Refuse) {
    return ReadJson<T>(JsonField(ParseJsonFile(file), file.native(), unknownFields));
}

template <class T>
Json WriteJson(const T& value) {
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (detail::OneOf<T, float, Vec2, Vec3, Color, Seconds, DateTime>) {
        return detail::WritePlain(value);
    } else if constexpr (std::is_arithmetic_v<T> || detail::OneOf<T, std::string, std::string_view, Json>) {
        return Json(value);
    } else if constexpr (DescribedEnum<T>) {
        return Json(EnumName(value));
    } else if constexpr (detail::DescribedStruct<T>) {
        Json object = Json::object();
        ForEachMember(
            value, [&](std::string_view name, const auto& member) { object[std::string(name)] = WriteJson(member); });
        return object;
    } else if constexpr (detail::OptionalValue<T>) {
        return value ? WriteJson(*value) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, member] : value)
            object[WriteJson(key).template get<std::string>()] = WriteJson(member);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(WriteJson(element));
        return array;
    }
}

template <class T>
std::string WriteJsonText(const T& value, int indent = -1) {
    return JsonText(WriteJson(value), indent);
}

} // namespace pindra::engine
