#include "engine/core/Time.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingTest.h"
#include "sdk/advertising/applovin/AppLovinBannerModuleImplementor.h"
#include "services/Network.h"
#include "services/StandInBehaviour.h"
#include "services/bidding/IHeaderBidding.h"

namespace pindra::tests {
namespace {

using namespace services;
using sdk::AdType;

class AdLoadingTest : public AdvertisingTest {
protected:
    static bool IsInterstitialReady() { return Ads::IsAdAvailable(AdType::Interstitial, "test"); }
};

TEST_F(AdLoadingTest, FailedLoadsBackOffUntilOneSucceeds) {
    StartAds(R"({"ads": "no-fill"})");
    std::vector<long> pauses;
    // The first load failed during the half second that LaunchToEnd runs after initialization, so
    // the first pause is measured from about then.
    Seconds last = Time::Now() - 0.5s;
    IAdMediation::Get().Interstitial().OnLoadFailed.Subscribe(Lifetime::Endless(), [&](const AdError&) {
        pauses.push_back(std::lround((Time::Now() - std::exchange(last, Time::Now())).count()));
    });
    // The seven pauses add up to 190 seconds, so the eighth failure, due 64 seconds later, stays
    // outside this run.
    RunFor(195s);
    EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    StandInBehaviour::Current().ads = AdsBehaviour::Ok;
    // The retry that is pending comes at most 64 seconds after the last failure, so it falls
    // within this time and succeeds.
    RunFor(64s);
    Ads::ShowInterstitialVideo("test");
    StandInBehaviour::Current().ads = AdsBehaviour::NoFill;
    Click("AdClose");
    RunFor(3s);
    // The load after closing fails and is tried again 2 seconds later, not 64: a success resets
    // the pause.
    EXPECT_EQ(pauses.back(), 2);
}

TEST_F(AdLoadingTest, AdsComeWhenTheNetworkDoes) {
    StartAds(R"({"network": false})");
    TakeErrors(); // Remote configuration complains.
    // Asked for once, while offline. The banner must appear later without a second call.
    Ads::DisplayBanner("gameplay");
    EXPECT_FALSE(IsBannerOnScreen());

    Network::SetReachable(true);
    RunFor(11s);
    EXPECT_TRUE(IsBannerOnScreen());
    EXPECT_TRUE(IsInterstitialReady());
}

TEST_F(AdLoadingTest, AFailedMediationStartsItsModulesWhenItRecovers) {
    StartAds(R"({"ads": "init-fails"})");
    Ads::ShowInterstitialVideo("test", Result());
    Ads::ValidateIntegration();
    EXPECT_THAT(Heard(), ElementsAre("NotAvailable"));
    // The first error comes from the start, the second from ValidateIntegration.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("status Failed"), HasSubstr("Empty list of available")));

    IAdMediation::Get().OnSdkInitialized.Raise({.isInitialized = true});
    EXPECT_TRUE(RunUntil(IsInterstitialReady, 1s));
}

TEST_F(AdLoadingTest, AKindThatIsOffOrHasNoAdUnitIsUnavailable) {
    // A merge patch replaces whole arrays, so these lists hold just what is named here: rewarded
    // videos are off, and the banner is on but has no ad unit.
    StartAds("{}", R"({"advertising": {"supportedAdModules": ["Interstitial", "Banner"]},
                       "appLovin": {"adModulesSettings": [{"adType": "Interstitial"}]}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Banner is enabled but has no entry")));
    EXPECT_TRUE(IsInterstitialReady());

    Ads::DisplayBanner("gameplay", Result());
    Ads::ShowRewardVideo("test", Result());
    EXPECT_THAT(Heard(), ElementsAre("NotAvailable", "NotAvailable"));
}

TEST_F(AdLoadingTest, ABannersRevenueWaitsBrieflyForItsLoad) {
    StartAds();
    Ads::DisplayBanner("gameplay");
    RunFor(3s);
    Heard();
    std::vector<double> revenues;
    sdk::Vossel::Require<sdk::AppLovinBannerModuleImplementor>().OnImpressionDataReceive.Subscribe(
        Lifetime::Endless(), [&](const sdk::AdActionParams& ad) { revenues.push_back(ad.revenue); });

    IBannerAd& banner = IAdMediation::Get().Banner();
    banner.OnRevenuePaid.Raise({.revenue = -1});
    RunFor(0.2s);
    // The banner's real load is long past and does not count. The revenue waits for a load that
    // follows it.
    EXPECT_THAT(revenues, IsEmpty());
    banner.OnLoaded.Raise({});
    RunFrames();
    // The load releases the revenue at once, and the negative amount is passed on as 0.
    EXPECT_THAT(revenues, ElementsAre(0));
    EXPECT_THAT(Heard(), ElementsAre("banner loaded"));

    RunFor(3s);
    banner.OnRevenuePaid.Raise({.revenue = 2});
    // No load follows this time, so the revenue has to arrive by itself once the wait is over.
    RunFor(0.6s);
    EXPECT_THAT(revenues, ElementsAre(0, 2));
}

// Answers only when the test does.
struct SlowBidder : IHeaderBidding {
    void Initialize(const BiddingOptions&) override {}
    bool IsInitialized() const override { return true; }
    bool IsTestMode() const override { return true; }
    bool IsLocationEnabled() const override { return false; }
    std::string NativeVersion() const override { return {}; }

    // The failure callback is dropped, so an unanswered request can end only by the SDK's own
    // timeout.
    void LoadAd(const BidRequest& request, std::function<void(const BidResponse&)> onSuccess,
                std::function<void(const BidError&)>) override {
        formats.push_back(request.format);
        answers.push_back(std::move(onSuccess));
    }

    std::vector<BidRequest::Format> formats;
    std::vector<std::function<void(const BidResponse&)>> answers;
};

TEST_F(AdLoadingTest, OnlyTheFirstLoadWaitsForBidsAndALateOneIsHarmless) {
    using enum BidRequest::Format;
    // Launch leaves the SDK at its consent page, which gives the test time to put its bidder in
    // place before accepting.
    Launch("{}", R"({"advertising": {"supportedAdModules": ["Interstitial"]}})");
    SlowBidder& bidder = IHeaderBidding::Use<SlowBidder>();
    Click("Accept");

    RunFor(29s);
    EXPECT_FALSE(IsInterstitialReady());
    RunFor(2s);
    EXPECT_TRUE(IsInterstitialReady());
    // One timeout for the video bid and one for the static bid.
    EXPECT_EQ(Reported("custom_ad_inter_response_timeout").size(), 2u);

    // Both answers come after their timeouts and must neither report a response nor disturb the ad
    // that is ready.
    for (const auto& answer : bidder.answers)
        answer({});
    Ads::ShowInterstitialVideo("test");
    Click("AdClose");
    EXPECT_TRUE(RunUntil(IsInterstitialReady, 1s));
    // Still the two requests of the first load: the second load was ready within a second and
    // asked for no bids.
    EXPECT_THAT(bidder.formats, ElementsAre(Video, Interstitial));
    EXPECT_THAT(Reported("custom_ad_inter_response"), IsEmpty());
}

TEST_F(AdLoadingTest, AVideoBidSparesTheStaticOneAndAFailedOneDoesNot) {
    StartAds();
    EXPECT_EQ(Reported("custom_ad_inter_request").size(), 1u);

    StartAds(R"({"bidding": "fails"})");
    // The journal outlives the restart, so the one request of the first run is counted again. The
    // failed video bid adds its own and that of the static bid.
    EXPECT_EQ(Reported("custom_ad_inter_request").size(), 1u + 2u);
    EXPECT_TRUE(IsInterstitialReady());
}

} // namespace
} // namespace pindra::tests
