/*
 * Resolves, locks and serves the single folder that a run reads and writes. Open must come first:
 * it sets the path, creates the folder and takes the lock. Until then Path throws, and so do Read
 * and Write, which go through it. The lock and a temporary folder last as long as the run's state.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/StartupError.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>

namespace pindra::engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct State {
    // Closing the descriptor releases the lock. This body runs before the members are destroyed,
    // so a temporary folder is removed after that.
    ~State() {
        if (lock >= 0)
            close(lock);
    }

    std::optional<TemporaryFolder> temporary;
    fs::path path;

    // The folder itself, opened and locked. The system lets go of it however the process ends.
    int lock = -1;

    std::set<std::string, std::less<>> failingFiles;
};

RunLocal<State> state;

} // namespace

const fs::path& Path() {
    if (state->path.empty())
        throw std::logic_error("there is no data folder outside a run");
    return state->path;
}

fs::path Path(std::string_view fileName) {
    return Path() / fileName;
}

std::optional<std::string> Read(std::string_view fileName) {
    return Files::Read(Path(fileName));
}

bool Write(std::string_view fileName, std::string_view content) {
    const std::error_code error = Files::Replace(Path(fileName), content);
    if (!error)
        state->failingFiles.erase(std::string(fileName));
    else if (state->failingFiles.emplace(fileName).second)
        Log::Error("cannot write {}: {}", Path(fileName).native(), error.message());
    return !error;
}

fs::path UserDefault() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "pindra";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/pindra";
    throw StartupError("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data");
}

void Open(const fs::path& folder) {
    state->path = folder.empty() ? state->temporary.emplace().Path() : fs::absolute(folder);
    const char* name = state->path.c_str();

    std::error_code error;
    fs::create_directories(state->path, error);
    if (!error) {
        // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and with it
        // the lock.
        state->lock = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder can be opened for reading without being writable, hence the separate access
        // check. Either call leaves its reason in errno.
        if (state->lock < 0 || access(name, W_OK | X_OK) != 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", name, error.message()));

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(state->lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("another copy of the game is already using the data folder {}", name));
}

} // namespace pindra::engine::DataFolder
