/*
 * The command-line program around the driver. `Describe` builds the option table, whose callbacks
 * fill in `Options`, and adds the list of commands to the help. `Play` then starts a `Driver` and
 * feeds it lines from the script or standard input, writing one JSON answer per command.
 */
#include "engine/core/StartupError.h"
#include "playtest/Command.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace pindra::playtest {
namespace {

struct Options {
    scenes::LaunchOptions launch;
    std::filesystem::path script;
};

// The callbacks keep references into `options`, which must therefore outlive the returned
// `CommandLine`. `main` declares it first for that reason.
CommandLine Describe(Options& options) {
    RunOptions& run = options.launch.run;
    // False reports text that is not a number; the 0 stored then is just a filler.
    const auto takeSeed = [&run](std::string_view text) {
        const auto seed = ParseNumber<std::int64_t>(text);
        run.seed = seed.value_or(0);
        return seed.has_value();
    };
    const auto takeTime = [&run](std::string_view text) { return (run.startTime = DateTime::Parse(text)).has_value(); };
    const auto takePreferences = [&run](std::string_view file) {
        run.initialPreferences = Preferences::ReadFile(file);
        return true;
    };
    const auto takeScript = [&options](std::string_view file) {
        options.script = file;
        return true;
    };

    CommandLine line{
        .program = "playtest",
        .summary = "Plays the game without a window. Each command is answered with one line of JSON.",
        .options = options.launch.SharedOptions(),
        .furtherHelp = "\nThe data folder is a fresh temporary one unless another is given.\n\nCommands:\n",
    };
    line.options.insert(
        line.options.end(),
        {
            {"--seed", "N", "random seed (1)", takeSeed},
            {"--now", "TIME", "the wall clock at start, in local time, as 2027-03-01T12:00:00", takeTime},
            {"--prefs", "FILE", "a JSON object of numbers and strings, written to the preferences", takePreferences},
            {"", "SCRIPT", "a file of commands, in place of standard input", takeScript},
        });
    // Pads each usage to 18 columns: "drag X1 Y1 X2 Y2" has 16 characters and leaves two blanks
    // before its help.
    for (const Command& command : AllCommands())
        line.furtherHelp += fmt::format("  {:<18}{}\n", command.usage, command.help);
    return line;
}

int Play(const Options& options) {
    std::ifstream script;
    // Opened before the driver exists, so a wrong path fails without starting the game.
    // Directories are checked apart, because on some platforms opening one as a stream succeeds.
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script || std::filesystem::is_directory(options.script))
            throw StartupError(fmt::format("cannot read the script {}", options.script.string()));
    }

    Driver driver(options.launch);
    for (std::string line; std::getline(script.is_open() ? script : std::cin, line);) {
        if (!Driver::IsCommand(line))
            continue;
        const Json answer = driver.Execute(line);
        // `endl` flushes, so that a program that sends commands through a pipe gets each answer
        // before it has to send the next.
        std::cout << JsonText(answer) << std::endl;
        // Checked before the answer, so a run in which the game quits ends with 0.
        if (Driver::HasQuit())
            return 0;
        // A script stops at its first failure with exit code 1. On standard input the sender sees
        // the error and may go on, and the end of input gives 0.
        if (script.is_open() && answer["ok"] == false)
            return 1;
    }
    return 0;
}

} // namespace
} // namespace pindra::playtest

int main(int argc, char** argv) {
    pindra::playtest::Options options;
    return pindra::playtest::Describe(options).Run(argc, argv, [&] { return pindra::playtest::Play(options); });
}
