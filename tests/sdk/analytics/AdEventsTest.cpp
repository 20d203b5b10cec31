/*
 * Feeds ad steps straight to the analytics service, without showing ads, and compares the text
 * that reaches the vendors. The tests cover how ads and their retries are numbered, which vendor
 * hears of what, the milestones kept across runs and the throttling of repeated needs. Taking the
 * events or records also removes them, so a test sees just what came since it last took some.
 * Settings have to be changed before the SDK starts, and time is moved through the wall clock
 * instead of running frames.
 */
#include "engine/core/WallClock.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/AnalyticsTest.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"

namespace pindra::tests {
namespace {

using namespace sdk;
using testing::Contains;

class AdEventsTest : public AnalyticsTest {
protected:
    static IAnalyticsAdsService& Ads() { return Vossel::Require<IAnalyticsAdsService>(); }

    // Fills in far more than any one event reports, so the expected lines also show which fields
    // an event leaves out. For example, the error code is set even for a successful load and must
    // not appear there.
    static AdActionParams Ad(AdType adType) {
        return {.mediationName = "AppLovin",
                .adType = adType,
                .errorCode = 204,
                .errorMessage = "No fill",
                .adNetworkName = "Net",
                .adFormatName = "FORMAT",
                .revenue = 0.25,
                .placement = "win",
                .creativeId = "c",
                .impressionParameters = {{"adUnitId", "u"}, {"revenue", 0.25}}};
    }

    bool IsNeedSent(const AdActionParams& ad) {
        // Drops what earlier steps reported, such as a level start, so that a record found
        // afterwards can come only from this need.
        TakeRecords();
        Ads().SendAdNeeded(ad);
        return !TakeRecords().empty();
    }
};

TEST_F(AdEventsTest, AnInterstitialKeepsItsNumberAndItsRetriesUntilItIsClosed) {
    StartSdk();
    // Eleven steps give ten events, because a fully watched interstitial has none of its own.
    for (const auto step :
         {&IAnalyticsAds::SendAdLoadFailed, &IAnalyticsAds::SendAdLoaded, &IAnalyticsAds::SendAdNeeded,
          &IAnalyticsAds::SendAdShowFailed, &IAnalyticsAds::SendAdRequested, &IAnalyticsAds::SendAdTryShow,
          &IAnalyticsAds::SendAdShow, &IAnalyticsAds::SendAdClicked, &IAnalyticsAds::SendAdFullyWatched,
          &IAnalyticsAds::SendAdClosed, &IAnalyticsAds::SendAdRequested})
        (Ads().*step)(Ad(AdType::Interstitial));

    // The failed load is reported with retry 0 and raises the count, so the load after it has
    // retry 1. The failed showing and the request that follows change neither number. Closing
    // moves on to ad 2 and sets the retries back to 0.
    EXPECT_EQ(TakeEvents(),
              ToAppMetricaAndTelvio({
                  R"(ad_inter_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":204,"errtext":"No fill"})",
                  R"(ad_inter_response {"med":"AppLovin","num":1,"retry":1,"ad_network":"Net","creative_id":"c"})",
                  R"(ad_inter_needed {"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"win"})",
                  (R"(ad_inter_show_error {"med":"AppLovin","num":1,"placement":"win","errcode":204,)"
                   R"("errtext":"No fill","creative_id":"c"})"),
                  R"(ad_inter_request {"med":"AppLovin","num":1,"retry":1})",
                  R"(ad_inter_try_show {"med":"AppLovin","num":1,"placement":"win","creative_id":"c"})",
                  R"(ad_inter_show {"med":"AppLovin","num":1,"placement":"win","creative_id":"c"})",
                  R"(ad_inter_click {"med":"AppLovin","num":1,"placement":"win","creative_id":"c"})",
                  R"(ad_inter_close {"med":"AppLovin","num":1,"placement":"win","creative_id":"c"})",
                  R"(ad_inter_request {"med":"AppLovin","num":2,"retry":0})",
              }));
}

TEST_F(AdEventsTest, ARewardedVideoReportsItsRevenueAndItsEnd) {
    StartSdk();
    Ads().SendAdImpressionReceived(Ad(AdType::RewardedVideo));
    // The impression's own parameters stand between the mediation and the number. Revenue appears
    // once, as it came with them.
    const std::string record = R"( {"med":"AppLovin","adUnitId":"u","revenue":0.25,"num":1,"creative_id":"c"})";
    const std::string impression = R"( {"ad_platform":"AppLovin","ad_source":"Net","ad_unit_name":"video",)"
                                   R"("ad_format":"FORMAT","currency":"USD","value":0.25})";
    // One impression takes three forms: the full record for AppMetrica and Telvio, a revenue event
    // for AppsFlyer, and for Firebase the same properties under two names.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("AppMetrica ad_reward_ilrd" + record,
                    R"(AppsFlyer af_ad_revenue {"network":"Net","mediation":3,"revenue":0.25,"currency":"USD"})",
                    "Telvio ad_reward_ilrd" + record, "Firebase ad_impression" + impression,
                    "Firebase custom_ad_impression" + impression));

    Ads().SendAdFullyWatched(Ad(AdType::RewardedVideo));
    // The comparison is exact, so it also shows that a single view reaches no milestone.
    EXPECT_EQ(TakeEvents(), ToAppMetricaAndTelvio(
                                {R"(ad_reward_full {"med":"AppLovin","num":1,"placement":"win","creative_id":"c"})"}));
}

TEST_F(AdEventsTest, EachLoadOfABannerBeginsTheNextOne) {
    StartSdk();
    // The need and the attempt to show report nothing for a banner. Showing and closing share one
    // event, told apart by "on" and "off".
    for (const auto step : {&IAnalyticsAds::SendAdRequested, &IAnalyticsAds::SendAdLoaded, &IAnalyticsAds::SendAdNeeded,
                            &IAnalyticsAds::SendAdTryShow, &IAnalyticsAds::SendAdShow, &IAnalyticsAds::SendAdClosed,
                            &IAnalyticsAds::SendAdLoaded})
        (Ads().*step)(Ad(AdType::Banner));
    // The request has no number, as a banner gets its number when it loads. Closing leaves the
    // number alone, and the second load makes it 2.
    EXPECT_EQ(TakeEvents(),
              ToAppMetricaAndTelvio({
                  R"(ad_banner_request {"med":"AppLovin"})",
                  R"(ad_banner_response {"med":"AppLovin","num":1,"retry":0,"ad_network":"Net","creative_id":"c"})",
                  R"(ad_banner_visible {"med":"AppLovin","visible":"on","placement":"win"})",
                  R"(ad_banner_visible {"med":"AppLovin","visible":"off","placement":"win"})",
                  R"(ad_banner_response {"med":"AppLovin","num":2,"retry":0,"ad_network":"Net","creative_id":"c"})",
              }));

    Ads().SendAdImpressionReceived(Ad(AdType::Banner));
    // An impression belongs to the banner loaded last, so it has number 2 although that banner was
    // never shown.
    EXPECT_THAT(TakeEvents(), Contains(testing::ContainsRegex(R"(Telvio ad_banner_ilrd .*"num":2,)")));
}

TEST_F(AdEventsTest, OnlyFirebaseHearsOfAKindOfAdThatIsSwitchedOff) {
    // Must come before StartSdk, so that the service starts with interstitials alone.
    Settings().advertising.supportedAdModules = {AdType::Interstitial};
    StartSdk();
    Ads().SendAdImpressionReceived(Ad(AdType::Banner));
    // The detailed record and the AppsFlyer revenue event, which a supported kind also gets, are
    // missing.
    EXPECT_THAT(TakeEventNames(), ElementsAre("Firebase ad_impression", "Firebase custom_ad_impression"));
}

TEST_F(AdEventsTest, MilestonesOfWatchedAdsAreCountedAcrossRuns) {
    Lines milestones;
    // The runs bring each kind to 7, 14 and 21 views. The fifth view falls in the first run, the
    // tenth in the second and the fifteenth in the third, so the last two are found only if the
    // count is stored.
    for (int run = 0; run < 3; ++run) {
        Restart();
        StartSdk();
        for (int view = 0; view < 7; ++view) {
            Ads().SendAdFullyWatched(Ad(AdType::Interstitial));
            Ads().SendAdFullyWatched(Ad(AdType::RewardedVideo));
        }
        // Every rewarded view also reports ad_reward_full, which would bury the milestones.
        std::ranges::copy_if(TakeEventNames(), std::back_inserter(milestones),
                             [](const std::string& name) { return !name.ends_with("ad_reward_full"); });
    }
    // Rewarded videos stop at 10 and interstitials at 15: the fifteenth rewarded view and the
    // twentieth of either kind report nothing.
    EXPECT_THAT(milestones,
                ElementsAre("AppsFlyer af_ad_interstitial5", "Firebase af_ad_interstitial5", "AppsFlyer af_ad_reward5",
                            "Firebase af_ad_reward5", "AppsFlyer af_ad_interstitial10", "Firebase af_ad_interstitial10",
                            "AppsFlyer af_ad_reward10", "Firebase af_ad_reward10", "AppsFlyer af_ad_interstitial15",
                            "Firebase af_ad_interstitial15"));
}

TEST_F(AdEventsTest, ARepeatedNeedIsThrottled) {
    StartSdk();
    // The delay is the last moment at which a repeat is still held back: an interstitial's need is
    // dropped after 15 seconds and sent after 16.
    for (const auto& [adType, delay] : {std::pair(AdType::Interstitial, 15s), {AdType::RewardedVideo, 60s}}) {
        AdActionParams ad = Ad(adType);
        EXPECT_TRUE(IsNeedSent(ad));
        WallClock::Move(delay);
        EXPECT_FALSE(IsNeedSent(ad));
        WallClock::Move(1s);
        EXPECT_TRUE(IsNeedSent(ad));

        // A new screen does not lift the throttle, but the start of a level does.
        CommonEvents::SendScreenShow("main");
        EXPECT_FALSE(IsNeedSent(ad));
        CommonEvents::NotifyLevelStart(1);
        EXPECT_TRUE(IsNeedSent(ad));

        // When the clock is set back, the last need lies in the future. It must not silence the
        // next ones for a day, so one is sent and the throttle counts from the new time.
        WallClock::Move(-24h);
        EXPECT_TRUE(IsNeedSent(ad));
        EXPECT_FALSE(IsNeedSent(ad));

        // A need with another result or another placement is not a repeat, and goes out at once.
        ad.actionResultType = AdActionResultType::NotAvailable;
        EXPECT_TRUE(IsNeedSent(ad));
        ad.placement = "other";
        EXPECT_TRUE(IsNeedSent(ad));
    }
}

TEST_F(AdEventsTest, TheMediationAndItsBidsAreReported) {
    StartSdk();
    Ads().SendMediationInit("Max", "1.2");
    // No kind of ad and no time are given, which shows as "unknown" in the name and "-1.000" as
    // the time.
    Ads().SendCustomAdapterAdRequestTimeout({.mediation = "Max", .adapter = "Bids"});
    // The extra parameters may add fields but not replace them: "med" stays "Max" and "n" is
    // appended. The time becomes text with three decimals.
    Ads().SendCustomAdapterAdRequestFail(
        {"Max", "Bids", AdType::RewardedVideo, 0.5s, 3, "No bid", {{"med", 1}, {"n", 2}}});
    EXPECT_EQ(TakeEvents(), ToAppMetricaAndTelvio({
                                R"(med_sdk_init {"med":"Max","ver":"1.2"})",
                                R"(custom_ad_unknown_response_timeout {"med":"Max","adapter":"Bids","time":"-1.000"})",
                                (R"(custom_ad_reward_response_error {"med":"Max","adapter":"Bids","errcode":3,)"
                                 R"("errtext":"No bid","time":"0.500","n":2})"),
                            }));
}

} // namespace
} // namespace pindra::tests
