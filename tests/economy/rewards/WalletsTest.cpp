/*
 * Checks that coins, boosters and lives keep within their limits, are saved, and report what they
 * gain. Each test begins with a fresh boot at 100 coins, five lives and no hammers, and often
 * boots again to read back what was stored. Changes are followed through the wallets' own events
 * and messages, the flushes of the preferences and the analytics events.
 */
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/rewards/RewardConfig.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "game_support/EconomyTest.h"

#include <climits>

namespace pindra::tests {
namespace {

using namespace economy;

class WalletsTest : public EconomyTest {
protected:
    WalletsTest() { Boot(); }

    static CoinsService& Coins() { return ResolveService<CoinsService>(); }
    static BoostersService& Boosters() { return ResolveService<BoostersService>(); }
    static LivesService& Lives() { return ResolveService<LivesService>(); }
};

TEST_F(WalletsTest, CoinsAreSpentOnlyWhenTheySuffice) {
    std::vector<int> updates;
    const Subscription listener = Coins().EventCoinsUpdated.Subscribe([&](int coins) { updates.push_back(coins); });

    EXPECT_FALSE(Coins().TrySpendCoins(101, false));
    EXPECT_THAT(UI::Instance()->ShownPopupIds(), IsEmpty());
    EXPECT_FALSE(Coins().TrySpendCoins(101, true));
    EXPECT_THAT(UI::Instance()->ShownPopupIds(), ElementsAre("StorePopup"));
    // Success returns the balance before the spend. Spending nothing succeeds but sends no update,
    // as the single entry in updates shows.
    EXPECT_EQ(Coins().TrySpendCoins(0, true), 100);
    EXPECT_EQ(Coins().TrySpendCoins(100, true), 100);
    EXPECT_THAT(updates, ElementsAre(0));

    Boot();
    EXPECT_EQ(Coins().Coins(), 0);
}

TEST_F(WalletsTest, CountsStopAtBothEnds) {
    Coins().AddCoins(INT_MAX);
    // Adding a negative amount returns the balance before it, INT_MAX, and the sum of -1 is held
    // at zero.
    EXPECT_EQ(Coins().AddCoins(INT_MIN), INT_MAX);
    EXPECT_EQ(Coins().Coins(), 0);

    std::vector<int> announced;
    LifetimeScope listening;
    RegisterHandler<MessageBoosterCountUpdated>(listening,
                                                [&](const auto& update) { announced.push_back(update.count); });
    // Removing from an empty stock still announces the count, hence the first 0.
    Boosters().RemoveBooster("BoosterHammer", 1);
    Boosters().AddBooster("BoosterHammer", UINT_MAX);
    Boosters().RemoveBooster("BoosterHammer", UINT_MAX);
    EXPECT_THAT(announced, ElementsAre(0, INT_MAX, 0));

    Lives().RemoveLives(UINT_MAX);
    // The return value is again the count before; the stock then stops at its cap of five.
    EXPECT_EQ(Lives().AddLives(UINT_MAX), 0);
    EXPECT_EQ(Lives().Lives(), 5);

    // Each grant is about 68 years, so 200 of them would reach some 13,600 years ahead; the end
    // time has to stop at its maximum instead of overflowing, and must survive the save.
    for (int grant = 0; grant < 200; ++grant)
        Lives().Timer().TryApplyInfinity(INT_MAX);
    Boot();
    EXPECT_EQ(Lives().Timer().TryGetInfinityEndTime(), DateTime::Max());
}

TEST_F(WalletsTest, ARewardIsOneWriteAndAnEventForEachPart) {
    int writes = 0;
    const Subscription flushes = Preferences::Flushed().Subscribe([&](const auto&) { ++writes; });
    // An empty reward writes and reports nothing, so the one write and the three events all belong
    // to the next.
    RewardConfig{}.Acquire("gift");
    RewardConfig{50, 60, {{"BoosterHammer", 2}}}.Acquire("gift");
    EXPECT_EQ(writes, 1);

    // The current value is the amount held before the reward. Infinite lives are reported as
    // 1,000,000 lives, whatever their length.
    const auto earned = [](std::string_view name, int before, int amount) {
        return fmt::format(R"(virtual_currency_earn {{"name":"{}","placement":"gift","current_value":{},"value":{},)"
                           R"("level_number":1,"level_id":"id_level_1"}})",
                           name, before, amount);
    };
    EXPECT_THAT(TakeEvents(), ElementsAre(earned("coins", 100, 50), earned("lives", 5, 1'000'000),
                                          earned("boost_BoosterHammer", 0, 2)));

    Boot();
    EXPECT_EQ(Coins().Coins(), 150);
    EXPECT_TRUE(Lives().Timer().IsInfinityActive());
    EXPECT_EQ(Boosters().GetBoosterCount("BoosterHammer"), 2);
}

} // namespace
} // namespace pindra::tests
