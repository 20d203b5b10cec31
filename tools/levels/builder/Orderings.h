#pragma once

#include "gameplay/levels/LevelsSetup.h"
#include "levels/builder/Plan.h"

namespace pindra::levels {

// The default set, which follows the plan, and the gentle one: the same levels with the lessons further apart and the
// hard ones put off. It reads the level files to see which mechanics they use.
gameplay::LevelSets MakeLevelSets(const std::vector<Recipe>& plan, const std::filesystem::path& assets);

} // namespace pindra::levels
