/*
 * Builds, measures or sketches the levels of the plan, by the options given. Describe ties each
 * option to a field of Options; Run reads the plan, chooses the recipes and has WorkOnEach call
 * Work for them in processes of their own. Only a tally or an error comes back from there, so
 * printing and adding up are left to the report callback in the parent. The level sets are written
 * at the end of a build in which nothing failed.
 */
#include "engine/assets/Json.h"
#include "engine/host/CommandLine.h"
#include "levels/builder/LevelFile.h"
#include "levels/builder/Orderings.h"
#include "levels/builder/Search.h"
#include "levels/builder/Workers.h"

#include <fmt/format.h>

#include <iostream>
#include <set>
#include <thread>

namespace pindra::levels {
namespace {

const std::filesystem::path Project = PINDRA_SOURCE_DIR;

// Well above the seed that deals are chosen by.
constexpr std::uint64_t FirstMeasuringSeed = 2000;

struct Options {
    std::set<int> numbers; // Empty for all.
    // The library may answer 0 when it cannot tell the number of cores, and 0 jobs would start no
    // worker.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int measuredPlays = 0;
    bool isWatchingRest = false;
    std::filesystem::path sketchFolder;
};

// "13,20-25"
bool TakeNumbers(std::string_view text, std::set<int>& numbers) {
    for (const std::string& range : Split(text, ',')) {
        const std::size_t dash = range.find('-');
        // Without a dash, substr takes the whole text, and a single number becomes a range with
        // equal ends. The 16 bits bound how many numbers one range can add.
        const auto first = ParseNumber<std::uint16_t>(range.substr(0, dash));
        const auto last = dash == std::string::npos ? first : ParseNumber<std::uint16_t>(range.substr(dash + 1));
        // A backward range such as 25-20 fails the whole text, though numbers from earlier ranges
        // stay in the set.
        if (!first || !last || *first > *last)
            return false;
        for (int number = *first; number <= *last; ++number)
            numbers.insert(number);
    }
    return !numbers.empty();
}

// The handlers write into the given options through references, so these must outlive the returned
// command line.
CommandLine Describe(Options& options) {
    const auto takeCount = [](int& count) {
        // Text that is no number counts as 0, and 0 is refused like a negative count, so the
        // option fails either way.
        return [&count](std::string_view text) { return (count = ParseNumber<int>(text).value_or(0)) > 0; };
    };
    const auto takeFolder = [&options](std::string_view text) { return !(options.sketchFolder = text).empty(); };
    const auto takeLevels = [&options](std::string_view text) { return TakeNumbers(text, options.numbers); };
    return {
        .program = "build-levels",
        .summary = "Builds assets/levels and assets/config/levels.json from the plan and the motifs in tools/levels.",
        .options =
            {
                {"--jobs", "N", "how many levels to work on at a time (one for each core)", takeCount(options.jobs)},
                {"--measure", "N", "build nothing; let the plain player play each level N times",
                 takeCount(options.measuredPlays)},
                {"--rest", "N", "the same, watching how often plates still move 0.5, 1 and 2 s after a tap",
                 [&](std::string_view text) {
                     return (options.isWatchingRest = takeCount(options.measuredPlays)(text));
                 }},
                {"--sketch", "DIR", "only write an unplayed deal of each level there, to look at", takeFolder},
                {"", "LEVELS", "such as 13,20-25 (all)", takeLevels},
            },
    };
}

std::string DescribeRest(const Tally& tally) {
    // A share of the taps that set something moving, not of every tap; the 1 makes it 0% when
    // there were none.
    const auto share = [&](int count) { return 100.0 * count / std::max(tally.swingingTaps, 1); };
    return fmt::format("{:5} taps set plates moving; still moving after 0.5 s {:4.1f}%, 1 s {:4.1f}%, 2 s {:4.1f}%; "
                       "{} never settled",
                       tally.swingingTaps, share(tally.movingAfter.at(0)), share(tally.movingAfter.at(1)),
                       share(tally.movingAfter.at(2)), tally.unsettledTaps);
}

void AddRest(const Tally& tally, Tally& total) {
    total.swingingTaps += tally.swingingTaps;
    for (std::size_t moment = 0; moment < total.movingAfter.size(); ++moment)
        total.movingAfter[moment] += tally.movingAfter.at(moment);
    total.unsettledTaps += tally.unsettledTaps;
}

Tally Work(const Options& options, const Motifs& motifs, const Recipe& recipe) {
    const std::filesystem::path file = Project / "assets" / recipe.AssetName();
    // Stays at no plays for a sketch, which the report then passes over in silence.
    Tally tally;
    // Measuring wins when sketching is asked for too. Each level has its own seed, 2013 for level
    // 13, apart from the seed 1 of the games that its deal was chosen by.
    if (options.measuredPlays > 0)
        Trial(file, FirstMeasuringSeed + recipe.number)
            .PlayPlainly(options.measuredPlays, tally, options.isWatchingRest);
    else if (!options.sketchFolder.empty())
        SketchLevel(recipe, motifs, options.sketchFolder / file.filename());
    else
        tally = BuildLevel(recipe, motifs, file);
    return tally;
}

int Run(const Options& options) {
    const Motifs motifs = Motifs::Read(Project / "tools/levels/motifs");
    const std::vector<Recipe> plan = ReadPlan(Project / "tools/levels/plan.txt");
    // The set is sorted, so its last number is enough to check the upper end.
    if (!options.numbers.empty() && (options.numbers.contains(0) || *options.numbers.rbegin() > std::ssize(plan)))
        throw StartupError(fmt::format("the plan has the levels 1 to {}", plan.size()));
    if (!options.sketchFolder.empty())
        std::filesystem::create_directories(options.sketchFolder);

    // A copy, since the level sets at the end need the whole plan, even when a few levels were
    // chosen.
    std::vector<Recipe> chosen = plan;
    // Hand-made levels take part in measuring alone; a build would write over their files.
    std::erase_if(chosen, [&](const Recipe& recipe) {
        return (!options.numbers.empty() && !options.numbers.contains(recipe.number)) ||
               (recipe.IsHandMade() && options.measuredPlays == 0);
    });

    bool hasFailed = false;
    std::map<economy::LevelDifficultyType, Tally> totals;
    Tally rest;
    const auto report = [&](const Recipe& recipe, const Outcome& outcome) {
        if (!outcome.error.empty()) {
            hasFailed = true;
            std::cerr << fmt::format("{:3} failed: {}\n", recipe.number, outcome.error);
        } else if (outcome.tally.plays > 0) {
            // Games are summed rather than rates averaged, so a level weighs as much as its games:
            // 20 of 28 and 8 of 12 make 70%.
            totals[recipe.Difficulty()].plays += outcome.tally.plays;
            totals[recipe.Difficulty()].wins += outcome.tally.wins;
            std::cout << fmt::format("{:3} {:<8} {:3.0f}%", recipe.number, EnumName(recipe.Difficulty()),
                                     100 * outcome.tally.Rate());
            if (options.isWatchingRest) {
                std::cout << "  " << DescribeRest(outcome.tally);
                AddRest(outcome.tally, rest);
            }
            // Flushed, so that each line shows while other levels are still being worked on.
            std::cout << std::endl;
        }
    };
    WorkOnEach(chosen, options.jobs, [&](const Recipe& recipe) { return Work(options, motifs, recipe); }, report);
    for (const auto& [difficulty, tally] : totals)
        std::cout << fmt::format("all {:<8} {:3.0f}% of {} games\n", EnumName(difficulty), 100 * tally.Rate(),
                                 tally.plays);
    if (options.isWatchingRest)
        std::cout << "all levels   " << DescribeRest(rest) << "\n";

    if (!hasFailed && options.measuredPlays == 0 && options.sketchFolder.empty())
        WriteFile(Project / "assets/config/levels.json",
                  WriteJsonText(MakeLevelSets(plan, Project / "assets"), 2) + "\n");
    return hasFailed ? 1 : 0;
}

} // namespace
} // namespace pindra::levels

int main(int argc, char** argv) {
    pindra::levels::Options options;
    return pindra::levels::Describe(options).Run(argc, argv, [&] { return pindra::levels::Run(options); });
}
