#pragma once

#include "engine/core/Basics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The one folder that the game writes to. A run holds it alone.
namespace pindra::engine::DataFolder {

const std::filesystem::path& Path();
std::filesystem::path Path(std::string_view fileName);

// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view fileName);

// Replaces the whole file or, killed or failing, leaves it as it was. A failure is logged, once until the file has been
// written again, and gives false.
bool Write(std::string_view fileName, std::string_view content);

// "$XDG_DATA_HOME/pindra", where a player's game keeps its data. Throws `StartupError` when there is no home.
std::filesystem::path UserDefault();

// For the engine. An empty path asks for a temporary folder that ends with the run. Throws `StartupError` when the
// folder cannot be written to or another copy of the game holds it.
void Open(const std::filesystem::path& folder);

} // namespace pindra::engine::DataFolder
