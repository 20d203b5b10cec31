#pragma once

#include "engine/core/Basics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pindra::engine {

namespace Files {

// Nothing when it is missing, a folder, unreadable, or larger than any file of this game.
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file and renames, so that no reader ever sees half of it.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& file, std::string_view content);

// Renames a damaged file to a free name that ends in ".unreadable" and perhaps a number. Nothing when that fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

} // namespace Files

// A new empty folder, removed with all that is in it when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace pindra::engine
