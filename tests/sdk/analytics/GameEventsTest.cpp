/*
 * Sends the common game events through a running SDK and checks, vendor by vendor, what arrives. A
 * test starts the SDK through the fixture, calls CommonEvents or a vendor directly, then reads the
 * journal back as lines of vendor, event name and properties. A reading consumes what it returns,
 * so calls and readings must stay in step: an event taken by one check is gone for the next. The
 * order of the lines is part of the expectation, since ElementsAre compares by position. The first
 * test needs no SDK and looks at the property list alone.
 */
#include "sdk/analytics/AnalyticsTest.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/vendors/AppsFlyerAnalyticsService.h"
#include "sdk/analytics/vendors/FirebaseAnalyticsService.h"
#include "services/analytics/IAppMetrica.h"

#include <limits>

namespace pindra::tests {
namespace {

using namespace sdk;
using testing::Contains;

TEST(EventPropertiesTest, AreWrittenAsAsciiJsonInTheOrderOfTheirFirstSetting) {
    // The values are picked for their edge cases. 0.1f must come out as 0.1 and not with the
    // digits it gains as a double, ~uint64 0 is too large for a signed 64-bit number, and infinity
    // and NaN have no form in JSON, so they become null.
    EventProperties properties{{"text", "a\n\"\x7f\u00e9"},
                               {"replaced", 1},
                               {"numbers", PropertyValue::List{0.1f, 10.0f, 0.25, -3, ~std::uint64_t{0}}},
                               {"endless", PropertyValue::List{std::numeric_limits<float>::infinity(), std::nan("")}},
                               {"nested", EventProperties{{"none", {}}}}};
    // Set changes the value but leaves the key in second place, between "text" and "numbers". Add
    // refuses a key that is there already and returns false, so "text" keeps its first value.
    properties.Set("replaced", true);
    EXPECT_FALSE(properties.Add("text", "other"));
    EXPECT_EQ(ToJson(properties), R"({"text":"a\n\"\u007f\u00e9","replaced":true,)"
                                  R"("numbers":[0.1,10,0.25,-3,18446744073709551615],)"
                                  R"("endless":[null,null],"nested":{"none":null}})");
}

TEST_F(AnalyticsTest, ALevelIsStartedLostContinuedAndWon) {
    // LoadSdk stops before the start-up is finished, so level 3 starts too early. The event is
    // dropped and not queued: after the start-up no event name contains "level".
    LoadSdk();
    CommonEvents::NotifyLevelStart(3);
    FinishStartUp();
    EXPECT_THAT(TakeEventNames(), testing::Not(Contains(HasSubstr("level"))));

    // A blank identifier counts as none, and the level number takes its place as text: 5 gives
    // "level_id":"5".
    CommonEvents::NotifyLevelStart(5, " ");
    CommonEvents::NotifyLevelCompleted(5, "e", false, {{"reason", "Bomb"}});
    // The game's own level_number of 9 collides with the one set from the argument. The 5 stays,
    // the event still goes out, and the log gets one error for each of the two vendors.
    CommonEvents::NotifyLevelContinue(5, "e", {{"level_number", 9}});
    EXPECT_EQ(TakeEvents(), ToAppMetricaAndTelvio({
                                R"(game_start_level {"level_number":5,"level_id":"5"})",
                                R"(game_fail_level {"level_number":5,"level_id":"e","reason":"Bomb"})",
                                R"(game_continue_level {"level_number":5,"level_id":"e"})",
                            }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AppMetricaAnalyticsGame already contain key level_number"),
                                          HasSubstr("TelvioGame already contain key level_number")));

    // Winning level 5 is also a milestone, so two more vendors hear of it. They get the level in
    // the event name and only the game's own properties, with 12 as text for AppsFlyer and as a
    // number for Firebase.
    CommonEvents::NotifyLevelCompleted(5, "e", true, {{"moves", 12}});
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(AppMetrica game_complete_level {"level_number":5,"level_id":"e","moves":12})",
                            R"(AppsFlyer af_level_achieved5 {"moves":"12"})",
                            R"(Telvio game_complete_level {"level_number":5,"level_id":"e","moves":12})",
                            R"(Firebase af_level_achieved5 {"moves":12})"));
}

TEST_F(AnalyticsTest, EveryFifthLevelUpToTwentyIsAMilestoneOnce) {
    // Completes the level and consumes the events it caused. Comparing the count with 1 also fails
    // a milestone that is sent twice.
    const auto isMilestone = [this](int level) {
        CommonEvents::NotifyLevelCompleted(level, "", true);
        return std::ranges::count(TakeEventNames(), fmt::format("Firebase af_level_achieved{}", level)) == 1;
    };
    StartSdk();
    // Level 9 is not a multiple of five, while 20 is the last level that counts.
    EXPECT_FALSE(isMilestone(9));
    EXPECT_TRUE(isMilestone(20));

    Restart();
    StartSdk();
    // The last completed level outlives the restart, so a second 20 is no news. 25 is a multiple
    // of five but lies above twenty.
    EXPECT_FALSE(isMilestone(20));
    EXPECT_FALSE(isMilestone(25));

    // The last completion is remembered even when it is an earlier level.
    EXPECT_FALSE(isMilestone(10));
    // The call before this one lowered the remembered level from 25 to 10, and 15 is above 10. Had
    // 25 stayed the mark, 15 would be refused just as 10 was.
    EXPECT_TRUE(isMilestone(15));

    Restart();
    // Set after the restart and before the SDK starts. Level 20 is above the remembered 15, so the
    // milestone must be reported with the legacy system too.
    Settings().analytics.useLegacyEventSystem = true;
    StartSdk();
    EXPECT_TRUE(isMilestone(20));
}

TEST_F(AnalyticsTest, ScreensGoToTelvioAlone) {
    StartSdk();
    // Arguments win over properties of the same name: "win" stays although the game passes
    // "other", and in the next call level 4 stays although it passes 9.
    CommonEvents::SendScreenShow("win", {}, {{"screen", "other"}, {"coins", 10}});
    CommonEvents::SendScreenAction("lose", "close", 4, {{"level_number", 9}, {"lives", 2}});
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(Telvio screen_show {"screen":"win","coins":10})",
                            R"(Telvio screen_action {"screen":"lose","action":"close","level_number":4,"lives":2})"));
    // The first call leaves the level empty and is sent without level_number, with a message in
    // the log. The second passes 4, so the message must appear exactly once.
    EXPECT_THAT(logLines, Contains(HasSubstr("Please pass level argument for")).Times(1));
}

TEST_F(AnalyticsTest, APurchaseGoesFromTheStoreToItsEnd) {
    StartSdk();
    // The prices test the rounding to two decimals: 12.5 becomes "12.50" and 0.999 becomes "1.00".
    // GameAnalytics gets hundredths as a whole number, 12.5 * 100 = 1250.
    const PurchaseInfo purchase{"shop", "coins.1", "Coins", "EUR", 12.5f, 0.999f};
    CommonEvents::LogStoreShow();
    CommonEvents::LogOfferShow("timed", "Starter", "Coins");
    CommonEvents::LogPurchaseInit(purchase);
    CommonEvents::LogPurchaseError(purchase, "Cancelled");
    CommonEvents::LogPurchaseSuccess(purchase, {.transactionId = "t1", .productType = "Consumable"});

    // The shared end of the three Telvio purchase events, closing brace included, so it has to be
    // appended last.
    const std::string product = R"("sku":"coins.1","product":"Coins","cur":"EUR","amt_cur":"12.50","amt_usd":"1.00"})";
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Telvio iap_open_store {}",
                            R"(Telvio iap_offer {"type_offer":"timed","offer_name":"Starter","product":"Coins"})",
                            R"(Telvio iap_buy {"placement":"shop",)" + product,
                            R"(Telvio iap_buy_error {"placement":"shop","error_text":"Cancelled",)" + product,
                            R"(AppsFlyer af_purchase {"price":"12.50","currency":"EUR"})",
                            R"(Telvio iap_buy_ok {"placement":"shop","tr_id":"t1",)" + product,
                            R"(GameAnalytics business {"currency":"EUR","amount":1250,"itemType":"Consumable",)"
                            R"("itemId":"coins.1","cartType":"shop"})"));
}

TEST_F(AnalyticsTest, ALargePriceIsNotWrappedRound) {
    StartSdk();
    // In hundredths the price is 2,500,000,000, above the 2,147,483,647 that a signed 32-bit
    // integer can hold.
    CommonEvents::LogPurchaseSuccess({.currencyCode = "VND", .localizedPrice = 25'000'000}, {});
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr(R"("amount":2500000000,)")));

    // 1e30 in hundredths does not fit 64 bits either. GameAnalytics then gets no event and one
    // error is logged, while the other two vendors still receive the purchase.
    CommonEvents::LogPurchaseSuccess({.localizedPrice = 1e30f}, {});
    EXPECT_THAT(TakeEventNames(), ElementsAre("AppsFlyer af_purchase", "Telvio iap_buy_ok"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large")));
}

TEST_F(AnalyticsTest, FirebaseAndAppsFlyerConvertValuesAndSkipMissingOnes) {
    StartSdk();
    for (IAnalytics* const vendor : std::initializer_list<IAnalytics*>{&Vossel::Require<FirebaseAnalyticsService>(),
                                                                       &Vossel::Require<AppsFlyerAnalyticsService>()}) {
        // A blank name sends nothing, which is why the expectation has one line for each vendor
        // and not two.
        vendor->SendEvent(" ", {});
        // One value of each kind. "none" is left out by both vendors. Firebase keeps the int and
        // the double as numbers but takes the float and the bool as text; AppsFlyer takes
        // everything as text, with true written as "True".
        vendor->SendEvent("e", {{"int", 1}, {"none", {}}, {"double", 0.5}, {"float", 0.1f}, {"bool", true}});
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Firebase e {"int":1,"double":0.5,"float":"0.1","bool":"True"})",
                                          R"(AppsFlyer e {"int":"1","double":"0.5","float":"0.1","bool":"True"})"));
}

TEST_F(AnalyticsTest, AVendorThatThrowsKeepsNoEventFromTheOthers) {
    // ReportEvent does nothing and so leaves no journal line for AppMetrica. The exception comes
    // from the flush of its buffer.
    struct Broken : services::IAppMetrica {
        void Activate(const services::AppMetricaConfig&) override {}
        void ReportEvent(std::string_view) override {}
        void ReportEvent(std::string_view, std::string_view) override {}
        void SendEventsBuffer() override { throw std::runtime_error("broken"); }
    };
    // Has to be in place before the SDK starts, so that the whole run works with the broken
    // vendor.
    services::IAppMetrica::Use<Broken>();
    StartSdk();
    CommonEvents::NotifyLevelStart(1);
    // AppMetrica comes before Telvio in the sending order, so this line shows that the exception
    // was caught between the two vendors and logged as a single error.
    EXPECT_THAT(TakeEventNames(), ElementsAre("Telvio game_start_level"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

} // namespace
} // namespace pindra::tests
