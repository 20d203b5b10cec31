#pragma once

#include "gameplay/levels/LevelData.h"

namespace pindra::levels {

// Writes a dealt level, laid out for people to read: a line for each box and hole, and no defaults.
void WriteLevelFile(const std::filesystem::path& file, const gameplay::LevelData& level);

// Throws when the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view content);

} // namespace pindra::levels
