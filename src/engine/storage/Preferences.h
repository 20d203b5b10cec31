#pragma once

// The key-value store that outlives a run. Reads and writes work on a copy in memory. `Flush` takes all that changed to
// the data folder in one transaction, and from then on it survives the process being killed. The engine flushes too,
// at the end of every frame and of the run.

#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pindra::engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

namespace Preferences {

// `fallback` stands for a missing key and for a value of another kind, except that an integer also reads as a float.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

bool HasKey(std::string_view key);
const PreferenceMap& All();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// True when storage now holds everything. A failure, such as a full disk, is logged once; the changes stay in memory
// and go out with the first flush that succeeds.
bool Flush();

// While one exists nothing is flushed, so the writes made meanwhile reach storage together or not at all. The
// outermost flushes as it ends. Held across a wait, it holds back every write of the game meanwhile, so it is kept
// over a wait only for the frames until a reward that is due is granted.
class [[nodiscard]] Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
};

// False once saving has failed for a cause that does not pass by itself (the file has been made read-only, the database
// refuses rows), or for some seconds for one that may (another program holds the database, the disk is full); true
// again with the first flush that succeeds. Flushes are tried again meanwhile. At the start such a file stops the game.
bool IsSaving();
Event<bool>& SavingChanged();

// Raised after each flush that wrote, with the keys that it set or deleted.
Event<const std::vector<std::string>&>& Flushed();

// Calls `then` once everything written so far is in storage: at once, after a flush that it tries itself, or after the
// flush that ends the open transaction or that succeeds once the disk has room again. In the order of the calls. What
// the run never saves never calls.
void AfterSaved(std::function<void()> then);

// A JSON object of numbers and strings, as for `RunOptions::initialPreferences`. Throws `DataError`.
PreferenceMap ReadFile(const std::filesystem::path& file);

// For the engine. A file that opens and holds no preferences is moved aside, with a logged error, and the store starts
// empty. Throws `StartupError` for one that cannot be opened or written, which is left as it is.
void Open(const std::filesystem::path& file, const PreferenceMap& initialValues);
void EndFrame();

} // namespace Preferences
} // namespace pindra::engine
