/*
 * Finds how hard a level is from fixed lists of level numbers.
 */
#include "economy/progress/ProgressLevelConfig.h"

#include <algorithm>

namespace pindra::economy {

LevelDifficultyType LevelDifficultyConfigPindra::GetValueByLevelNumber(int levelNumber) const {
    // Both lists must stay in ascending order, as binary_search relies on it and could miss levels
    // otherwise.
    static constexpr std::array Hard{8,   14,  20,  31,  39,  48,  50,  53,  59,  71,  75,  79,  82,  83,  84,
                                     86,  87,  88,  89,  90,  95,  96,  98,  100, 112, 113, 115, 116, 117, 118,
                                     119, 121, 122, 123, 124, 125, 126, 127, 128, 129, 134, 139, 140};
    static constexpr std::array VeryHard{70, 80, 93, 110, 120, 130, 131, 132, 133, 135, 136, 137, 138};

    // Level 70 is VeryHard, 71 is Hard and 72, which is in neither list, is Regular. So is each
    // level above 140.
    if (std::ranges::binary_search(VeryHard, levelNumber))
        return LevelDifficultyType::VeryHard;
    return std::ranges::binary_search(Hard, levelNumber) ? LevelDifficultyType::Hard : LevelDifficultyType::Regular;
}

LevelDifficultyType ProgressLevelConfig::GetLevelDifficultyType(int levelNumber) const {
    const auto& table = LevelDifficultyConfig.asset;
    // Without a table each level counts as Regular.
    return table ? table->GetValueByLevelNumber(levelNumber) : LevelDifficultyType::Regular;
}

} // namespace pindra::economy
