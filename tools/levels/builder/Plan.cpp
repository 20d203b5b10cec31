/*
 * Reads the plan into one recipe per line. ReadPlan takes the fixed start of a line in order, the
 * number and then either "by-hand" or the motifs and the screw count, and leaves the rest to
 * ReadOption until the line is used up. Complaints go through the Line, so they name the place in
 * the plan.
 */
#include "levels/builder/Plan.h"

#include "levels/builder/Line.h"

#include <fmt/format.h>

namespace pindra::levels {
namespace {

Mechanic MechanicNamed(const Line& line, const std::string& name) {
    const std::optional<Mechanic> mechanic = ParseEnum<Mechanic>(name);
    if (!mechanic)
        line.Fail(fmt::format("\"{}\" does not belong here", name));
    return *mechanic;
}

void ReadOption(Line& line, Recipe& recipe) {
    const std::string word = line.Word();
    if (word == "flip") {
        recipe.isFlipped = true;
    } else if (word == "seed") {
        recipe.seed = line.Count();
    } else if (word == "teaches") {
        recipe.lesson = MechanicNamed(line, line.Word());
        recipe.gentleNumber = line.Count();
    } else if (const std::vector<std::string> tints = Split(word, '>'); tints.size() == 2) {
        recipe.retints[tints[0]] = tints[1];
    } else {
        // Whatever is left must be a mechanic with its count, such as "ice 3", so a misspelt
        // option ends in the complaint of MechanicNamed.
        const Mechanic mechanic = MechanicNamed(line, word);
        recipe.mechanics[mechanic] = line.Count();
    }
}

} // namespace

economy::LevelDifficultyType Recipe::Difficulty() const {
    return economy::LevelDifficultyConfigPindra().GetValueByLevelNumber(number);
}

std::string Recipe::AssetName() const {
    return fmt::format("levels/{:03}.json", number);
}

std::vector<Recipe> ReadPlan(const std::filesystem::path& file) {
    std::vector<Recipe> plan;
    for (Line& line : Line::ReadAll(file)) {
        Recipe recipe{.place = line.Place(), .number = line.Count()};
        // Levels must run from 1 without gaps or repeats, so the recipe at index 4 is level 5.
        if (recipe.number != std::ssize(plan) + 1)
            line.Fail(fmt::format("expected level {}", plan.size() + 1));
        // Skipping this part leaves motifs empty, which is how IsHandMade tells such a level.
        if (!line.Take("by-hand")) {
            recipe.motifs = Split(line.Word(), '/');
            recipe.screws = line.Count();
        }
        while (!line.IsAtEnd())
            ReadOption(line, recipe);
        plan.push_back(std::move(recipe));
    }
    return plan;
}

} // namespace pindra::levels
