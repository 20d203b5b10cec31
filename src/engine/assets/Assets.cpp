/*
 * Maps asset names to paths and reads them as text. The folder that starts a name picks the root:
 * data folders follow the stored replacement once there is one, and every other name stays in the
 * project's assets folder. Path looks at that state on each call, so Open affects only the reads
 * that come after it.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/JsonField.h"
#include "engine/core/Build.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace pindra::engine::Assets {
namespace {

namespace fs = std::filesystem;

RunLocal<fs::path> replacement;

} // namespace

fs::path Path(std::string_view name) {
    // For "config/economy.json" this compares "config"; a name without a slash is compared whole.
    const bool isData = std::ranges::count(DataFolders, name.substr(0, name.find('/'))) > 0;
    return (isData && !replacement->empty() ? *replacement : ProjectFolder()) / name;
}

std::string Read(std::string_view name) {
    if (auto content = Files::Read(Path(name)))
        return std::move(*content);
    throw DataError(Path(name).native(), {}, "the file is missing or cannot be read");
}

fs::path ProjectFolder() {
    return fs::path(Build::SourceDirectory()) / "assets";
}

// The parent of `folder` must already exist, because create_directory makes one level only.
void CopyDataTo(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    for (const std::string_view name : DataFolders) {
        if (const auto original = ProjectFolder() / name; std::filesystem::exists(original))
            std::filesystem::copy(original, folder / name, std::filesystem::copy_options::recursive);
    }
}

void Open(const fs::path& folder) {
    // Made absolute so that a later change of the working directory does not move the data.
    const fs::path chosen = folder.empty() ? ProjectFolder() : fs::absolute(folder);
    if (std::error_code error; !fs::is_directory(chosen, error))
        throw StartupError("there is no assets folder at " + chosen.native());
    *replacement = chosen;
}

} // namespace pindra::engine::Assets
