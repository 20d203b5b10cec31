/*
 * Finds the places behind the JSON templates of the header and does the writing for them. Saving
 * and loading use the "Resources" folder under the data folder, the asset lookup answers with a
 * file of the game itself, and deletion starts at the data folder.
 */
#include "framework/saves/library/FileJsonSaver.h"

#include "engine/assets/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "framework/logging/VosselLog.h"

namespace pindra::framework::FileJsonSaver {

namespace fs = std::filesystem;

void detail::Save(const Json& document, const fs::path& filePath) {
    VosselLog::Log(filePath.native());
    // Folders in the given path are dropped: "a/b/save.json" is written to "Resources/save.json".
    const fs::path target = DataFolder::Path("Resources") / filePath.filename();
    VosselLog::Log("SaveJsonToFile " + target.native());
    fs::create_directories(target.parent_path());
    if (const std::error_code error = Files::Replace(target, JsonText(document)))
        throw fs::filesystem_error("cannot write", target, error);
}

fs::path detail::FileToLoad(const fs::path& filePath) {
    fs::path file = DataFolder::Path("Resources") / filePath;
    VosselLog::Log("LoadJsonFromFile " + file.native());
    return file;
}

std::optional<fs::path> detail::FindResource(const fs::path& filePath) {
    VosselLog::Log(filePath.stem().native());
    // The stem has no extension, so "Levels/one.txt" becomes "Levels/one" and is then looked up as
    // "Levels/one.json".
    const std::string resource = filePath.parent_path() / filePath.stem();
    if (fs::path file = Assets::Path(resource + ".json"); fs::is_regular_file(file))
        return file;
    VosselLog::LogError("Failed to load JSON file: " + resource);
    return std::nullopt;
}

void DeleteFile(std::string_view fileName) {
    fs::remove(DataFolder::Path(fileName));
}

} // namespace pindra::framework::FileJsonSaver
