#pragma once

#include "engine/core/Basics.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

// Where the game's files are. A name is a path beneath assets/, as in
// `ReadJsonFile<EconomicsConfig>(Assets::Path("config/economy.json"))`.
namespace pindra::engine::Assets {

// What `RunOptions::assetsFolder` replaces. Art and shaders are always the project's.
inline constexpr std::array<std::string_view, 4> DataFolders{"config", "levels", "locations", "text"};

std::filesystem::path Path(std::string_view name);

// Throws `DataError`.
std::string Read(std::string_view name);

std::filesystem::path ProjectFolder();

// Makes a new folder that can stand in for the project's, for a test that changes some of the files.
void CopyDataTo(const std::filesystem::path& folder);

// For the engine. Empty stands for the project's folder. Throws `StartupError` when it is no folder.
void Open(const std::filesystem::path& folder);

} // namespace pindra::engine::Assets
