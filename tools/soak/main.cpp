/*
 * Turns the command line into SoakOptions and a mode, runs that one mode, and makes its result the
 * exit code: 0 when everything held, 1 when a check threw. Of the options, the writes mode uses
 * only the path of playtest.
 */
#include "engine/core/Build.h"
#include "engine/core/StartupError.h"
#include "engine/host/CommandLine.h"
#include "soak/Soak.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace pindra;

    // Declared before the command line, whose handlers write into it by reference. The help texts
    // below repeat its defaults in brackets, so the two must change together.
    tools::SoakOptions options;
    std::string mode;
    const auto takeNumber = [](std::int64_t& into) {
        return [&into](std::string_view text) {
            const auto number = ParseNumber<std::int64_t>(text);
            // Text that is no number stores 0, and the next line refuses it along with zero and
            // negative numbers.
            into = number.value_or(0);
            return number.has_value() && *number > 0;
        };
    };
    const CommandLine commandLine{
        .program = "soak",
        .summary = "Plays the game for long through playtest, and checks that it holds up; see docs/testing.md.",
        .options =
            {
                {"--seed", "N", "the first seed (1)", takeNumber(options.seed)},
                {"--actions", "N", "monkey: random actions in all (200000)", takeNumber(options.actions)},
                {"--runs", "N", "monkey: the runs that share them, each with a seed, a level and services (100)",
                 takeNumber(options.runs)},
                {"--kills", "N", "kills: how many, half in play and half in purchases (200)",
                 takeNumber(options.kills)},
                {"--levels", "N", "levels: how many to win in one run (300)", takeNumber(options.levels)},
                {"--baseline", "N", "levels: the level after which memory is the yardstick (30)",
                 takeNumber(options.baseline)},
                {"", "MODE", "monkey, kills, writes or levels",
                 [&](std::string_view text) {
                     mode = text;
                     // Because no other word is accepted, the last else below can only mean
                     // levels.
                     return mode == "monkey" || mode == "kills" || mode == "writes" || mode == "levels";
                 }},
            },
    };

    return commandLine.Run(argc, argv, [&] {
        // Stays empty when no mode was given. This throws outside the try below, so a wrong call
        // is not printed as a failed soak.
        if (mode.empty())
            throw StartupError("name a mode; try --help");
        options.playtest = std::filesystem::path(Build::BinaryDirectory()) / "playtest";
        try {
            if (mode == "monkey")
                tools::SoakWithMonkey(options);
            else if (mode == "kills")
                tools::SoakWithKills(options);
            else if (mode == "writes")
                tools::SoakWithWriteKills(options);
            else
                tools::SoakWithLevels(options);
            return 0;
        } catch (const std::exception& error) {
            // The modes throw at the first thing that does not hold, so there is one complaint at
            // most.
            fmt::print(stderr, "FAILED: {}\n", error.what());
            return 1;
        }
    });
}
