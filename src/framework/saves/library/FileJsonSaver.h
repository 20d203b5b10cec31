#pragma once

#include "engine/assets/Json.h"
#include "framework/Basics.h"

#include <filesystem>
#include <optional>

// Values as JSON files in the "Resources" folder of the data folder. Failures throw.
namespace pindra::framework::FileJsonSaver {

namespace detail {

void Save(const Json& document, const std::filesystem::path& filePath);
std::filesystem::path FileToLoad(const std::filesystem::path& filePath);
std::optional<std::filesystem::path> FindResource(const std::filesystem::path& filePath);

} // namespace detail

// Only the file name of `filePath` counts.
template <class T>
void SaveJsonToFile(const T& data, const std::filesystem::path& filePath) {
    detail::Save(WriteJson(data), filePath);
}

template <class T>
T LoadJsonFromFile(const std::filesystem::path& filePath) {
    return ReadJsonFile<T>(detail::FileToLoad(filePath), UnknownFields::Ignore);
}

// From the game's assets, whatever the extension given. A missing one is a logged error and a default `T`.
template <class T>
T LoadJsonFromResources(const std::filesystem::path& filePath) {
    const auto file = detail::FindResource(filePath);
    return file ? ReadJsonFile<T>(*file, UnknownFields::Ignore) : T{};
}

// From the data folder itself. A missing file is no failure.
void DeleteFile(std::string_view fileName);

} // namespace pindra::framework::FileJsonSaver
