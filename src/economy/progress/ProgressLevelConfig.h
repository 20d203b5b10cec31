/*
 * Turns a level number into one of three difficulties and holds the level thresholds for showing
 * the main screen. The difficulty table is declared by its general type, with this game's class as
 * the concrete one, so callers need only ask the struct.
 */
#pragma once

#include "economy/config/ConfigAsset.h"
#include "framework/config/ValueConfig.h"

#include <boost/describe.hpp>

namespace pindra::economy {

BOOST_DEFINE_ENUM_CLASS(LevelDifficultyType, Regular, Hard, VeryHard)

using ValueByLevelNumberConfigDifficultyType = ValueByLevelNumberConfig<LevelDifficultyType>;

// This game's table.
class LevelDifficultyConfigPindra final : public ValueByLevelNumberConfigDifficultyType {
public:
    LevelDifficultyType GetValueByLevelNumber(int levelNumber) const override;
};

struct ProgressLevelConfig {
    // `Regular` throughout without a table.
    LevelDifficultyType GetLevelDifficultyType(int levelNumber) const;

    // Below these the player is taken straight into the next level.
    int ShowMainScreenOnAppStartFromLeveNumber = 3;
    int ShowMainScreenAfterWinFromCompletedLeveNumber = 5;

    ConfigAsset<ValueByLevelNumberConfigDifficultyType, LevelDifficultyConfigPindra> LevelDifficultyConfig;
};
// Reflection sees just the fields listed here, so a new setting has to be added to this list too.
BOOST_DESCRIBE_STRUCT(ProgressLevelConfig, (),
                      (ShowMainScreenOnAppStartFromLeveNumber, ShowMainScreenAfterWinFromCompletedLeveNumber,
                       LevelDifficultyConfig))

} // namespace pindra::economy
