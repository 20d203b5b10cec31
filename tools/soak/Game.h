#pragma once

// The game as the soak tests see it: playtest in a child process on a data folder of its own, with the checks that
// every mode makes of what it shows and logs.

#include "engine/core/Random.h"
#include "process/PlaytestProcess.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace pindra::tools {

// How the stand-ins behave, as services.json has it.
using Services = std::map<std::string, Json>;

// The error and exception lines of a run, each put down to the situation that explains it, or to nothing.
class ErrorTally {
public:
    // Counts the lines of `log`; false when one is explained by nothing that `services` or the monkey did.
    bool Add(const std::string& log, const Services& services);

    std::string Report() const;

    // The first few lines that nothing explains.
    std::vector<std::string> unexplained;

private:
    std::map<std::string, int> _counts;
};

class Game {
public:
    Game(std::filesystem::path playtest, std::filesystem::path folder)
        : _playtest(std::move(playtest)), _folder(std::move(folder)) {}

    std::filesystem::path DataFolder() const { return _folder / "data"; }

    // On the same data folder as before. The preferences serve this start only.
    void Start(std::uint64_t seed, const Json& preferences = Json::object(), std::string_view now = {});

    PlaytestProcess& Process() { return *_process; }
    bool IsRunning() const { return _process.has_value(); }

    // Throws, naming the command, when it fails or the game has ended.
    Json Ask(std::string_view command);
    Json State() { return Ask("state"); }

    // Presses what a player would to close popups and offers, refills lives or waits for them, and presses Play, until
    // a level is ready for taps. Throws when that takes too long.
    void ReachLevel();

    // Throws unless the game exits normally; gives the log of the run.
    std::string Quit();

    // Gives the log of the run.
    std::string Kill();

    std::string Log() const;

private:
    std::filesystem::path _playtest;
    std::filesystem::path _folder;
    std::optional<PlaytestProcess> _process;
};

// A save record from the preferences of `state`, or null.
Json Record(const Json& state, std::string_view key);

// The counts that must never be below zero, by name, from the preferences of `state`.
std::map<std::string, std::int64_t> Counts(const Json& state);

// Throws, naming it, when a count is below zero.
void RequireNoNegativeCount(const Json& state);

// The resident memory of a process, in kilobytes.
std::int64_t ResidentKilobytes(pid_t process);

} // namespace pindra::tools
