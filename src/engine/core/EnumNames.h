#pragma once

// Enumerations by name. Declare one with `BOOST_DEFINE_ENUM_CLASS`, or follow it with `BOOST_DESCRIBE_ENUM`.

#include "engine/core/Basics.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace pindra::engine {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

// In the order of declaration.
template <DescribedEnum E>
inline constexpr auto EnumValues = []<template <class...> class List, class... Entry>(List<Entry...>) {
    return std::array{Entry::value...};
}(boost::describe::describe_enumerators<E>());

template <DescribedEnum E>
inline constexpr auto EnumNames = []<template <class...> class List, class... Entry>(List<Entry...>) {
    return std::array{std::string_view(Entry::name)...};
}(boost::describe::describe_enumerators<E>());

// Empty for a value that has no name.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (std::size_t i = 0; i < EnumValues<E>.size(); ++i) {
        if (EnumValues<E>[i] == value)
            return EnumNames<E>[i];
    }
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>.size(); ++i) {
        if (EnumNames<E>[i] == name)
            return EnumValues<E>[i];
    }
    return std::nullopt;
}

} // namespace pindra::engine
