/*
 * Checks when boosters and progress features unlock, and that each is announced until it is marked
 * as seen. Config goes in before the boot, and the services are then asked about level numbers
 * directly, so no level has to be played. A booster comes at its own level, whereas a feature
 * comes at the level after the one in its config.
 */
#include "economy/boosters/BoostersService.h"
#include "economy/features/ProgressFeaturesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "game_support/EconomyTest.h"

namespace pindra::tests {
namespace {

using namespace economy;
using UnlocksTest = EconomyTest;

TEST_F(UnlocksTest, ABoosterIsAvailableFromItsLevelAndAnnouncedOnce) {
    SetConfig("/BoostersConfig/BoostersList/0/IsWaitForAvailabilityMessageOnLevel", true);
    Boot();
    auto& progress = ResolveService<ProgressLevelService>();
    auto& boosters = ResolveService<BoostersService>();
    const BoosterEntryConfig& extraHole = *boosters.GetBoosterConfig("BoosterExtraHole");
    std::vector<int> levels;
    const Subscription listener =
        progress.EventLevelNumberUpdated.Subscribe([&](int level) { levels.push_back(level); });

    // A level below the first ends up as 1: the two increments that follow announce 2 and 3.
    progress.DebugForceSetLevel(-5);
    progress.IncrementLevel();
    EXPECT_FALSE(boosters.IsBoosterAvailable(extraHole));
    progress.IncrementLevel();
    EXPECT_THAT(levels, ElementsAre(2, 3));
    EXPECT_TRUE(boosters.IsBoosterAvailable(extraHole));
    EXPECT_TRUE(boosters.IsWaitingOnStartForAvailability(extraHole));
    EXPECT_EQ(boosters.TryGetUnlockedBooster(3), "BoosterExtraHole");

    boosters.SetLastSeenBoosterUnlockOnLevelNumber(3, "BoosterExtraHole");
    EXPECT_FALSE(boosters.IsWaitingOnStartForAvailability(extraHole));
    // Marking level 3 as seen silences what unlocked up to there, while the hammer at level 6 is
    // still to be announced.
    EXPECT_FALSE(boosters.TryGetUnlockedBooster(3));
    EXPECT_FALSE(boosters.TryGetUnlockedBooster(4));
    EXPECT_EQ(boosters.TryGetUnlockedBooster(6), "BoosterHammer");
}

TEST_F(UnlocksTest, FeaturesComeInTheOrderOfTheirLevelsAndAreShownOnce) {
    // Listed out of order on purpose, with two features on one level; the one listed first, Rope,
    // wins the tie.
    SetConfig("/ProgressFeaturesConfig/ProgressFeatureList", Json::parse(R"([
        {"FeatureId": "Ice", "AvailableAfterLevelNumber": 10},
        {"FeatureId": "Rope", "AvailableAfterLevelNumber": 5},
        {"FeatureId": "Shutter", "AvailableAfterLevelNumber": 5}])"));
    Boot();
    auto& features = ResolveService<ProgressFeaturesService>();
    EXPECT_EQ(features.TryGetFeatureState(5), (FeatureState{5, 5, "Rope"}));
    // Progress counts from the previous unlock: level 6 is 6 - 5 = 1 step into the 10 - 5 = 5 that
    // lead to Ice.
    EXPECT_EQ(features.TryGetFeatureState(6), (FeatureState{1, 5, "Ice"}));
    EXPECT_FALSE(features.TryGetFeatureState(11));

    EXPECT_EQ(features.TryGetUnlockedProgressFeature(6), "Rope");
    // This covers Shutter too, which shares Rope's level, so level 6 has nothing more to show.
    features.SetLastSeenFeatureUnlockOnLevelNumber(6);
    EXPECT_FALSE(features.TryGetUnlockedProgressFeature(6));
    EXPECT_EQ(features.TryGetUnlockedProgressFeature(11), "Ice");

    // The new level counts without a restart: available after 7 means unlocked at 8.
    ResolveService<gameplay::IFeatureSchedule>().SetAvailableAfterLevelNumber("Ice", 7);
    EXPECT_EQ(features.TryGetUnlockedProgressFeature(8), "Ice");
}

} // namespace
} // namespace pindra::tests
