#pragma once

#include "engine/core/DateTime.h"
#include "engine/storage/Preferences.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pindra::engine {

struct RunOptions {
    std::uint64_t seed = 1;

    // Gives the run a virtual wall clock that starts here.
    std::optional<DateTime> startTime;

    // Empty for a temporary folder that ends with the run.
    std::filesystem::path dataFolder;

    // A copy of assets/ to take the `Assets::DataFolders` from. Empty for the project's.
    std::filesystem::path assetsFolder;

    // Written to the preferences before anything reads them.
    PreferenceMap initialPreferences;
};

// One run of the game. A host makes the engine, has the game load its first scene, and then calls `RunFrame` for as
// long as it likes. Destroying the engine destroys the scenes and clears all class-wide state, after which another run
// can begin. There is one at a time.
class Engine {
public:
    // Throws `StartupError`.
    explicit Engine(const RunOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Everything but drawing, which changes nothing and is the host's to ask for.
    void RunFrame(Seconds realDelta);

    // Between frames.
    void SetFocused(bool isFocused);
};

} // namespace pindra::engine
