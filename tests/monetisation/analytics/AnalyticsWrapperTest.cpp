/*
 * Sends one event of several kinds through the analytics service and compares the complete text of
 * each. A property that is added, missing or moved therefore fails the test, and so does a change
 * in the order of the events.
 */
#include "economy/progress/ProgressLevelService.h"
#include "game_support/EconomyTest.h"
#include "monetisation/analytics/AnalyticsKeys.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;
using AnalyticsWrapperTest = EconomyTest;

TEST_F(AnalyticsWrapperTest, EachEventCarriesItsOwnPropertiesInOrder) {
    Boot();
    ResolveService<ProgressLevelService>().DebugForceSetLevel(8);
    auto& analytics = ResolveService<AnalyticsWrapperService>();
    // The earning is reported for level 7 although the current level is 8, unlike the restart and
    // the build press. Of the product id only the last part remains, as shop_pack.
    analytics.EarnVirtualCurrency("coins", AnalyticsValueKey::GetShopValue("game.pindra.pack"), 100, 10, true);
    analytics.GameRestartLevel("lives");
    analytics.MetaLocationsPressBuild("farm");
    analytics.OfferShow("daily", "pack");
    // The receipt is passed in, but the event may carry nothing except the product id.
    analytics.PurchaseSuccess({.productId = "pack"}, {.receipt = "secret"});

    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(virtual_currency_earn {"name":"coins","placement":"shop_pack","current_value":100,)"
                            R"("value":10,"level_number":7,"level_id":"id_level_7"})",
                            R"(game_restart_level {"name":"lives","level_number":8,"level_id":"id_level_8"})",
                            R"(press_build_button {"level_number":8,"location_id":"farm"})",
                            R"(special_offer_show {"daily":"pack"})", R"(purchase {"id_in_app":"pack"})"));
}

} // namespace
} // namespace pindra::tests
