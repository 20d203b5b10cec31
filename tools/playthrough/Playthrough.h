#pragma once

// Plays a script through the playtest program and obeys the directives in its "#!" comments; see docs/testing.md.

#include "engine/core/DateTime.h"
#include "engine/storage/Files.h"
#include "process/PlaytestProcess.h"

#include <nlohmann/json.hpp>

namespace pindra::tools {

class Playthrough {
public:
    explicit Playthrough(std::filesystem::path playtest);

    // Throws at the first line that fails, naming it, and when the game logged an error that was not allowed.
    void Run(const std::filesystem::path& script);

    std::string GameLog() const;

private:
    void RunLines(const std::filesystem::path& script);
    void Obey(std::string_view directive, const std::filesystem::path& script);
    void OverlayAssets(const std::filesystem::path& overlay) const;
    void Command(std::string_view command, bool shouldSucceed);
    void Stop(bool isKilled, std::string_view secondsAway);
    Json Facts();

    // Starts it if it is not running. Empty once it has quit by itself, as its development tools can make it.
    std::optional<Json> Ask(std::string_view command);
    PlaytestProcess& Game();

    std::filesystem::path _playtest;
    TemporaryFolder _folder;
    std::filesystem::path _dataFolder = _folder.Path() / "data";
    std::filesystem::path _assetsFolder = _folder.Path() / "assets"; // Made when a script first changes an asset.
    std::filesystem::path _logFile = _folder.Path() / "log";

    // For the next start.
    std::vector<std::string> _options;
    Json _preferences = Json::object();
    DateTime _now = DateTime::FromLocal({2027, 3, 1, 12});

    std::optional<PlaytestProcess> _game;
    bool _hasQuit = false;
    Json _lastAnswer;
    std::vector<std::string> _allowedErrors;
};

} // namespace pindra::tools
