#include "support/FullDisk.h"

#include "game_support/GameTest.h"

namespace pindra::tests {
namespace {

int SavedLevel(const Json& state) {
    return Json::parse(state["prefs"]["SaveDataProgressLevel"].get<std::string>())["LevelNumber"]["Value"];
}

using FullDiskTest = GameTest;

// Two levels are won while nothing can be written, and the second start still finds them won.
TEST_F(FullDiskTest, PlayGoesOnAndWhatWasWonIsSavedOnceThereIsRoom) {
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 1}};
    Play("until GameScreen");
    {
        const auto full = FillTheDisk();
        Play("solve; until RegularReward; press RegularReward; wait 3; solve; until RegularReward");
        EXPECT_EQ(SavedLevel(State()), 3);
    }
    // Once each, however much was written meanwhile.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("cannot save the preferences"),
                                                            HasSubstr("analytics events are not recorded")));

    Play("wait 1");
    Quit();
    Start();
    EXPECT_EQ(SavedLevel(State()), 3);
}

} // namespace
} // namespace pindra::tests
