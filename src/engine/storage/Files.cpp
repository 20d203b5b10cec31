/*
 * Reads and replaces whole files and reports failure through return values, while a temporary
 * folder that cannot be made throws. Replace writes a draft beside the target and renames it over
 * the target, so a reader finds either the old content or the new. TemporaryFolder makes its
 * directory on construction and removes it with its contents on destruction.
 */
#include "engine/storage/Files.h"

#include "engine/core/StartupError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace pindra::engine {

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const fs::path& file) {
    constexpr std::uintmax_t LargestFile = 64 << 20;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > LargestFile)
        return std::nullopt;

    std::string content(size, '\0');
    // Getting fewer bytes than the size measured above, as when the file shrank in between, counts
    // as a failure.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

std::error_code Files::Replace(const fs::path& file, std::string_view content) {
    const fs::path draft = file.native() + ".new";
    // Cleared so that a leftover value is not reported as the reason for this failure.
    errno = 0;
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes the buffer and can itself fail, so it has to precede the check.
    stream.close();

    std::error_code error, ignored;
    if (stream)
        fs::rename(draft, file, error);
    else
        error.assign(errno ? errno : EIO, std::generic_category());
    if (error)
        fs::remove(draft, ignored);
    return error;
}

std::optional<fs::path> Files::MoveAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.native() + ".unreadable";
    // Names in use are skipped: with "a.unreadable" taken, the next try is "a.unreadable2".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable{}", file.native(), number);

    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = fs::temp_directory_path(error) / "pindra-XXXXXX";
    if (error || !mkdtemp(name.data())) {
        throw StartupError(
            fmt::format("cannot make a temporary folder: {}", error ? error.message() : std::strerror(errno)));
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace pindra::engine
