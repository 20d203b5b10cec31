/*
 * Checks how the economy's configuration is loaded and what its sections make of their values. The
 * tests alter single fields of the shipped JSON and load it again, or build a section directly.
 * They cover refused values, the rounding of roulette rewards, level difficulty and a timeout that
 * can be replaced while the game runs.
 */
#include "economy/config/EconomicsConfig.h"

#include "engine/assets/Assets.h"
#include "framework/messages/MessageManager.h"
#include "game_support/EconomyTest.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"

namespace pindra::tests {
namespace {

using namespace economy;
using EconomicsConfigTest = EconomyTest;

TEST_F(EconomicsConfigTest, WhatTheServicesCannotWorkWithIsRefusedWithFileAndField) {
    const std::string shipped = Assets::Read("config/economy.json");
    // Each case has the JSON pointer to a field, the bad value as JSON text, and the field as the
    // error names it: `/BoostersList/1/` in the pointer is `BoostersList[1]` in the message.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/LivesConfig/LiveRefillDurationInSec", "0", "LivesConfig.LiveRefillDurationInSec"},
        {"/BoostersConfig/BoostersList/1/BoosterId", R"("Saw")", "BoostersConfig.BoostersList[1].BoosterId"},
        {"/BoostersConfig/BoostersList/0/IconBig", R"("no/picture")", "BoostersConfig.BoostersList[0].IconBig"},
        {"/ProgressFeaturesConfig/ProgressFeatureList/0/FeatureId", R"("Lava")",
         "ProgressFeaturesConfig.ProgressFeatureList[0].FeatureId"},
        {"/LoseConfig/LoseReasonConfigs/0/ReasonId", R"("Boredom")", "LoseConfig.LoseReasonConfigs[0].ReasonId"},
        {"/WinConfig/RouletteSectorMultipliers", "[]", "WinConfig.RouletteSectorMultipliers"},
        {"/WinConfig/CoinsRegularReward", R"("Jackpot")", "WinConfig.CoinsRegularReward"},
        {"/AdsConfig/InterGameRestart/RewardsPool", R"([{"Boosters": [{"BoosterId": "Saw", "Count": 1}]}])",
         "AdsConfig.InterGameRestart.RewardsPool[0].Boosters[0].BoosterId"},
        {"/StoreConfig/OffersConfigEnterLevel/DefaultOffersIdPool", R"(["game.pindra.no_ads", "nothing"])",
         "StoreConfig.OffersConfigEnterLevel.DefaultOffersIdPool[1]"},
        {"/WinStreakConfig/ProgressionConfig/Milestones", "[]", "WinStreakConfig.ProgressionConfig.Milestones"},
        {"/WinStreakConfig/ProgressionConfig/Milestones/1/Score", "1",
         "WinStreakConfig.ProgressionConfig.Milestones[1].Score"},
        {"/WinStreakConfig/ProgressionConfig/Milestones/0/RewardList", "[]",
         "WinStreakConfig.ProgressionConfig.Milestones[0].RewardList"},
        {"/NotificationsConfig/DailyNotifications", "[]", "NotificationsConfig.DailyNotifications"},
    };
    for (const auto& [pointer, value, field] : cases) {
        // Starts again from the shipped text, or the bad value of the case before would still be
        // there and could be the one reported.
        OverrideAsset("config/economy.json", shipped);
        // The value is parsed, so a string needs its own quotes inside the raw literal.
        SetConfig(pointer, Json::parse(value));
        EXPECT_THAT(EconomicsConfig::Load,
                    testing::ThrowsMessage<DataError>(HasSubstr(fmt::format("economy.json: {}: expected", field))));
    }
}

TEST_F(EconomicsConfigTest, ARouletteSectorRoundsToEvenAndThenToFiveCoins) {
    // 5 x 2.5 is 12.5, which goes to the even 12 and then to 10; rounding the half up would give
    // 13 and so 15. 13 x 3 is 39 and gives 40, while 1 x 2 falls to 0. The last case must stop at
    // `INT_MAX` instead of overflowing.
    const std::tuple<int, float, int> cases[] = {{10, 3, 30},     {13, 3, 40}, {13, 4, 50}, {5, 2.5f, 10},
                                                 {10, 1.35f, 15}, {1, 2, 0},   {1, 3, 5},   {INT_MAX, 5, INT_MAX}};
    for (const auto& [reward, multiplier, coins] : cases) {
        // With a single multiplier in the list, sector 0 is the one under test.
        const WinConfig win{.CoinsRegularRewardValueIfConfigNotSetup = reward,
                            .RouletteSectorMultipliers = {multiplier}};
        EXPECT_EQ(win.GetRouletteSectorValueInCoins(0, 1), coins) << reward << " x " << multiplier;
    }
}

TEST_F(EconomicsConfigTest, DifficultyComesFromTheTableIfThereIsOne) {
    using enum LevelDifficultyType;
    const ProgressLevelConfig progress = EconomicsConfig::Load().ProgressLevelConfig;
    // 9 and 141 come right after marked levels and show that the difficulty does not carry over.
    // The -1 must give an answer too, not fail.
    for (const auto& [level, type] :
         {std::pair(-1, Regular), {8, Hard}, {9, Regular}, {70, VeryHard}, {140, Hard}, {141, Regular}})
        EXPECT_EQ(progress.GetLevelDifficultyType(level), type) << level;

    // Level 8 is Hard in the shipped table, so Regular here can only come from the table's
    // absence.
    SetConfig("/ProgressLevelConfig/LevelDifficultyConfig", nullptr);
    EXPECT_EQ(EconomicsConfig::Load().ProgressLevelConfig.GetLevelDifficultyType(8), Regular);
}

TEST_F(EconomicsConfigTest, TheInterstitialTimeoutFollowsTheRemoteValueAndKeepsTheLastOne) {
    // A copy that outlives the loaded configuration. With no handler registered yet, it gives its
    // default of 45.
    const auto timeout = EconomicsConfig::Load().AdsConfig.InterstitialTimeoutInSecConfig;
    EXPECT_EQ(timeout.GetValue(), 45);

    LifetimeScope bridge;
    // Answers within the request itself, so the very call that asks already returns 30.
    RegisterHandler<gameplay::RequestRemoteConfigForInterstitialDelayMessage>(
        bridge, [](const auto& request) { request.applyConfigValuesCallback(30); });
    EXPECT_EQ(timeout.GetValue(), 30);
    // Ends the registration, so nobody answers the next request. The value must stay at 30 and not
    // fall back to 45, though `timeout` is const.
    bridge.Reset();
    EXPECT_EQ(timeout.GetValue(), 30);
}

} // namespace
} // namespace pindra::tests
