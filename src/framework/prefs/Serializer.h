#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "framework/Basics.h"

#include <optional>
#include <string_view>
#include <typeinfo>

// Whole objects in ".dat" files of the data folder, each marked with its type. Anything that `WriteJson` knows will do.
namespace pindra::framework::Serializer {

namespace detail {

void Write(std::string_view filename, const std::type_info& type, Json value);

// Nothing for a missing file or an object of another type.
std::optional<Json> Read(std::string_view filename, const std::type_info& type);

} // namespace detail

// Replaces the file whole or, failing, throws and leaves it as it was.
template <class T>
void Save(std::string_view filename, const T& data) {
    detail::Write(filename, typeid(T), WriteJson(data));
}

// Nothing when there is no such file or it holds no `T`. A damaged file is logged as well.
template <class T>
std::optional<T> Load(std::string_view filename) {
    try {
        if (const auto stored = detail::Read(filename, typeid(T)))
            return ReadJson<T>(JsonField(*stored, filename, UnknownFields::Ignore));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

// A failure is logged.
void Delete(std::string_view filename);
bool IsFileExist(std::string_view filename);

} // namespace pindra::framework::Serializer
