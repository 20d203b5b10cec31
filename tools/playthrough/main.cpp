/*
 * Plays the one script named on the command line and exits with 0 when it holds. When it does not,
 * the end of the game's log and then the reason go to standard error, and the exit code is 1.
 */
#include "engine/core/Build.h"
#include "engine/host/CommandLine.h"
#include "playthrough/Playthrough.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace pindra;

    std::filesystem::path script;
    // Made absolute here because the working folder changes before the script is read.
    const auto takeScript = [&](std::string_view file) { return !(script = std::filesystem::absolute(file)).empty(); };
    const CommandLine commandLine{
        .program = "playthrough",
        .summary = "Runs a playtest script and checks the expectations in its comments; see docs/testing.md.",
        .options = {{"", "SCRIPT", "a file under tests/playthroughs", takeScript}},
    };

    return commandLine.Run(argc, argv, [&] {
        if (script.empty())
            throw StartupError("name a script; try --help");
        std::filesystem::current_path(Build::SourceDirectory());

        // Declared outside the `try`, since the log that a failure shows lies in its temporary
        // folder.
        tools::Playthrough playthrough(std::filesystem::path(Build::BinaryDirectory()) / "playtest");
        try {
            playthrough.Run(script);
            return 0;
        } catch (const std::exception& error) {
            constexpr std::size_t ShownLogBytes = 8000;
            const std::string log = playthrough.GameLog();
            fmt::print(stderr, "{}\nFAILED: {}\n", log.substr(log.size() - std::min(log.size(), ShownLogBytes)),
                       error.what());
            return 1;
        }
    });
}
