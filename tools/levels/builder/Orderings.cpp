/*
 * Turns one plan into two lists of levels, one in the plan's own order and one rearranged by
 * GentleOrder. That reads the file of every level in the plan, so the files must exist by then. It
 * fills the places from the first on: a level that asks for a place by its gentleNumber gets it,
 * and otherwise the first suitable one in a sorted queue does. SetupOf turns either order into
 * asset names and the points where features start.
 */
#include "levels/builder/Orderings.h"

#include "gameplay/levels/LevelData.h"

#include <fmt/format.h>

#include <set>

namespace pindra::levels {
namespace {

using namespace gameplay;

// By how many places the gentle ordering puts a level off, by its difficulty.
constexpr std::array Postponement{0, 20, 40};

// Within so many levels no picture comes twice.
constexpr int Memory = 12;

// The mechanics that have a progress bar and an announcement.
const std::map<Mechanic, std::string> FeatureIds{{Mechanic::star, "StarScrew"},  {Mechanic::rope, "Rope"},
                                                 {Mechanic::shutter, "Shutter"}, {Mechanic::ice, "Ice"},
                                                 {Mechanic::bomb, "Bomb"},       {Mechanic::square, "SquareScrew"}};

std::set<Mechanic> MechanicsOf(const LevelData& level) {
    std::set<Mechanic> used;
    const auto note = [&used](Mechanic mechanic, bool isUsed) {
        if (isUsed)
            used.insert(mechanic);
    };
    note(Mechanic::rope, !level.ropes.empty());
    for (const PlateData& plate : level.plates) {
        for (const HoleData& hole : plate.holes) {
            note(Mechanic::star, hole.head == ScrewType::Star);
            note(Mechanic::square, hole.head == ScrewType::Square);
            note(Mechanic::shutter, hole.shutter.has_value());
            note(Mechanic::ice, hole.ice.has_value());
            note(Mechanic::bomb, hole.bomb.has_value());
        }
    }
    return used;
}

bool IsRecent(const Recipe& recipe, const std::vector<Recipe>& order) {
    // Taking more than there is from the end of a span is not allowed, hence the smaller of the
    // two sizes at the start. Hand-made levels have no motifs, so they must be ruled out before
    // front() is called.
    const auto recent = std::span(order).last(std::min<std::size_t>(Memory, order.size()));
    return !recipe.IsHandMade() && std::ranges::any_of(recent, [&](const Recipe& earlier) {
        return !earlier.IsHandMade() && earlier.motifs.front() == recipe.motifs.front();
    });
}

std::vector<Recipe> GentleOrder(std::vector<Recipe> left, const std::filesystem::path& assets) {
    std::map<int, std::set<Mechanic>> uses;
    for (const Recipe& recipe : left)
        uses[recipe.number] = MechanicsOf(ReadLevelFile(assets / recipe.AssetName()));
    std::ranges::sort(left, {}, [](const Recipe& recipe) {
        // A level 10 that is put off by 20 sorts as 30, beside an unpostponed level 30. The second
        // part of the pair settles such ties by plan number, so level 10 comes first and the order
        // is the same on every run.
        return std::pair(recipe.number + Postponement[static_cast<std::size_t>(recipe.Difficulty())], recipe.number);
    });

    std::vector<Recipe> order;
    std::set<Mechanic> taught;
    while (!left.empty()) {
        const int number = static_cast<int>(order.size()) + 1;
        // Places count from 1 and gentleNumber is 0 unless the plan sets it, so ordinary levels
        // are not found here.
        auto next = std::ranges::find(left, number, &Recipe::gentleNumber);
        if (next == left.end()) {
            next = std::ranges::find_if(left, [&](const Recipe& recipe) {
                // A lesson waits for its own place. Any other level waits until everything it uses
                // has been taught: one with ice and bombs needs both in the set.
                // std::ranges::includes relies on both sides being sorted, as sets are.
                return !recipe.lesson && std::ranges::includes(taught, uses[recipe.number]) && !IsRecent(recipe, order);
            });
        }
        if (next == left.end())
            throw StartupError(fmt::format("no level can be number {} of the gentle ordering", number));

        if (next->lesson)
            taught.insert(*next->lesson);
        // Copied before the erase, which makes the iterator useless. Erasing keeps the rest of the
        // queue sorted.
        order.push_back(*next);
        left.erase(next);
    }
    return order;
}

LevelsSetup SetupOf(const std::vector<Recipe>& order) {
    LevelsSetup setup;
    for (const Recipe& recipe : order) {
        if (recipe.lesson && FeatureIds.contains(*recipe.lesson))
            setup.FeaturesSetup.push_back({FeatureIds.at(*recipe.lesson), static_cast<int>(setup.levels.size())});
        setup.levels.push_back(recipe.AssetName());
    }
    return setup;
}

} // namespace

LevelSets MakeLevelSets(const std::vector<Recipe>& plan, const std::filesystem::path& assets) {
    return {
        .defaultSetup = LevelsSetupDataHandler{"default", SetupOf(plan)},
        .setups = {{"gentle", SetupOf(GentleOrder(plan, assets))}},
    };
}

} // namespace pindra::levels
