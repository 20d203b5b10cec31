#pragma once

#include "economy/progress/ProgressLevelConfig.h"
#include "engine/core/EnumNames.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pindra::levels {

// Named as the plan and the tutorials' terms have them.
BOOST_DEFINE_ENUM_CLASS(Mechanic, star, rope, shutter, ice, bomb, square)

// One line of tools/levels/plan.txt.
struct Recipe {
    std::string place; // For complaints.
    int number = 0;

    // The picture first, then what lies behind it. None for a level that is made by hand.
    std::vector<std::string> motifs;
    bool isFlipped = false;
    std::map<std::string, std::string> retints;
    int screws = 0;

    // How many screws have each, or for ropes how many pairs.
    std::map<Mechanic, int> mechanics;

    // The mechanic that this level introduces, and the level's number in the gentle ordering.
    std::optional<Mechanic> lesson;
    int gentleNumber = 0;

    // Another one deals the level anew.
    int seed = 0;

    bool IsHandMade() const { return motifs.empty(); }
    int CountOf(Mechanic mechanic) const { return mechanics.contains(mechanic) ? mechanics.at(mechanic) : 0; }
    economy::LevelDifficultyType Difficulty() const;

    // "levels/007.json"
    std::string AssetName() const;
};

std::vector<Recipe> ReadPlan(const std::filesystem::path& file);

} // namespace pindra::levels
