/*
 * Pins down how the island's configuration turns into numbers and which broken data is refused.
 * Some tests build a small list in memory and call it directly; others change a setting or replace
 * an asset first and only then Boot or load, so that the change is what gets read. Refused data
 * must raise a DataError whose text points at the faulty entry.
 */
#include "economy/config/EconomicsConfig.h"
#include "engine/assets/Assets.h"
#include "game_support/EconomyTest.h"
#include "meta/currency/MetaCurrencyService.h"
#include "scenes/meta/LocationTemplate.h"

namespace pindra::tests {
namespace {

using namespace meta;
using testing::ThrowsMessage;
using MetaConfigTest = EconomyTest;

// Setup derives BuildingsCosts from the total and the weights, so it has to run before the costs
// are read.
MetaLocationsListConfig ListOf(int totalCost, std::vector<float> weights) {
    MetaLocationsListConfig list{{{.TotalCost = totalCost, .Weights = std::move(weights)}}};
    list.Setup();
    return list;
}

TEST_F(MetaConfigTest, TheLastBuildingTakesWhatRoundingLeaves) {
    EXPECT_THAT(ListOf(100, {1, 1, 1}).LocationList[0].BuildingsCosts, ElementsAre(33, 33, 34));
    // Each share is 10 / 4 = 2.5 and becomes 2; three buildings take 6 and the last takes the
    // remaining 4, which keeps the sum at the total.
    EXPECT_THAT(ListOf(10, {1, 1, 1, 1}).LocationList[0].BuildingsCosts, ElementsAre(2, 2, 2, 4));
}

TEST_F(MetaConfigTest, AnIndexStopsAtTheComingSoonSlotBehindTheLastLocation) {
    const MetaLocationsListConfig list{std::vector<MetaLocationEntryConfig>(3)};
    struct Case {
        int index;
        int clamped;
        bool isMaxIndex;
        bool isGreaterThanMaxBeforeClamp;
    };
    // With three locations the last real index is 2. Both 3 and 5 end at slot 3 and count as
    // beyond the maximum, while -1 rises to 0.
    for (const Case& each : {Case{5, 3, false, true}, Case{3, 3, false, true}, Case{2, 2, true, false},
                             Case{0, 0, false, false}, Case{-1, 0, false, false}}) {
        const ClampedLocationIndex clamped = list.ClampIndex(each.index);
        EXPECT_EQ(std::tuple(clamped.index, clamped.isMaxIndex, clamped.isGreaterThanMaxBeforeClamp),
                  std::tuple(each.clamped, each.isMaxIndex, each.isGreaterThanMaxBeforeClamp))
            << each.index;
    }
}

TEST_F(MetaConfigTest, CountsTheBuildingsThatCurrencyCompletes) {
    struct Case {
        int filled;
        int currency;
        std::optional<AffordableBuildings> expected;
    };
    const MetaLocationsListConfig list = ListOf(60, {1, 2, 3});
    // The costs are 10, 20 and 30, so buildings are complete at 10, 30 and 60. From 15, a currency
    // of 40 reaches 55 and completes one building, index 1. INT_MAX completes two, the last with
    // index 2, although 15 + INT_MAX does not fit an int.
    for (const Case& each : {Case{0, 9, {}}, Case{0, 10, {{1, 0}}}, Case{10, 0, {}}, Case{15, 40, {{1, 1}}},
                             Case{15, INT_MAX, {{2, 2}}}, Case{60, 99, {}}})
        EXPECT_EQ(list.CanSpendCurrencyToBuild(each.currency, 0, each.filled), each.expected) << each.filled;
}

TEST_F(MetaConfigTest, RewardsGrowByLevelAndSaturate) {
    SetConfig("/MetaLocationsConfig/CurrencyRewardIncrementPerLevel", 2);
    Boot();
    auto& currency = ResolveService<MetaCurrencyService>();
    currency.TryAddMetaCurrencyReward(0);
    currency.TryAddMetaCurrencyReward(5);
    // The sum fits 4 for level 0 and 4 + 5 * 2 = 14 for level 5.
    EXPECT_EQ(currency.MetaCurrency(), 18);
    currency.TryAddMetaCurrencyReward(INT_MAX);
    EXPECT_EQ(currency.MetaCurrency(), INT_MAX);
    currency.SetMetaCurrency(-3);
    EXPECT_EQ(currency.MetaCurrency(), 0);

    SetConfig("/MetaLocationsConfig/CurrencyRewardPerLevel", Json::array({4, 7}));
    Boot();
    ResolveService<MetaCurrencyService>().TryAddMetaCurrencyReward(9);
    // Level 9 lies past the list of two, so the last entry counts.
    EXPECT_EQ(ResolveService<MetaCurrencyService>().MetaCurrency(), 7);
}

TEST_F(MetaConfigTest, RefusesALocationWithoutWeightsOrWithAFreeBuilding) {
    Json list = ParseJsonFile(Assets::Path("config/locations.json"));
    // The weight 0.001 is above zero, but its share of the cost is so small that the building
    // would still be free.
    for (const Json& weights : {Json::array(), Json::array({1, 0}), Json::array({1, 0.001, 1})}) {
        list["LocationList"][1]["Weights"] = weights;
        OverrideAsset("config/locations.json", JsonText(list));
        EXPECT_THAT([&] { Boot(); }, ThrowsMessage<DataError>(HasSubstr("locations.json: LocationList[1].Weights")));
    }
}

TEST_F(MetaConfigTest, RefusesADioramaWhoseNamesLeadNowhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"scenery": [{"prop": "castle"}]})", "scenery[0].prop"},
        {R"({"scenery": [{"shape": "Box", "color": "mauve"}]})", "scenery[0].color"},
        {R"({"scenery": [{"prop": "a"}], "props": {"a": [{"prop": "a"}]}})", "contains itself"},
    };
    for (const auto& [text, complaint] : cases) {
        OverrideAsset("locations/broken.json", text);
        Restart();
        EXPECT_THAT([] { scenes::LoadLocationTemplate(Assets::Path("locations/broken.json"), 0); },
                    ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace pindra::tests
