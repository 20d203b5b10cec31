#include "engine/assets/Assets.h"
#include "gameplay/PuzzleTest.h"
#include "scenes/puzzle/PuzzleScene.h"

namespace pindra::tests {
namespace {

using ShippedLevelsTest = PuzzleTest;

TEST_F(ShippedLevelsTest, TheFirstTwelveAreWonByTheirSolutionsOnAShortAndOnATallScreen) {
    Load(Level("R", "R"));
    std::vector<std::string> levels = scenes::ReadLevelSets().defaultSetup->LevelsSetup.levels;
    levels.resize(std::min<std::size_t>(levels.size(), 12));

    for (const std::string& level : levels) {
        for (const int height : {960, 1200}) {
            SCOPED_TRACE(fmt::format("{} at {}", level, height));
            options.levelFile = Assets::Path(level);
            options.size = {540, height};
            ++options.run.seed;
            Start();
            EXPECT_NO_THROW(Play("solve"));
        }
    }
}

TEST_F(ShippedLevelsTest, ABadLevelFileStopsTheStart) {
    Json level = Level("R", "R");
    level["colour"] = "Red";
    EXPECT_THROW(Load(level), StartupError);
}

} // namespace
} // namespace pindra::tests
