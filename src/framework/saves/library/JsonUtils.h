/*
 * Turns vectors into JSON text and back by way of a struct whose one member holds the array.
 */
#pragma once

#include "engine/assets/Json.h"
#include "framework/Basics.h"

#include <vector>

// Arrays in the form {"Items": [...]}.
namespace pindra::framework::JsonUtils {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    // Describes the member for reflection. Its name is the key in the text, so renaming it changes
    // the format.
    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

// Throws `DataError`.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return ReadJsonText<Wrapper<T>>(json, "JSON text", UnknownFields::Ignore).Items;
}

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    return WriteJsonText(Wrapper<T>{std::move(array)}, prettyPrint ? 4 : -1);
}

} // namespace pindra::framework::JsonUtils
