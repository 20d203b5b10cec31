#include "engine/core/Screen.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingTest.h"
#include "services/Network.h"
#include "services/mediation/IAdMediation.h"

namespace pindra::tests {
namespace {

using sdk::AdType;

using AdShowingTest = AdvertisingTest;

TEST_F(AdShowingTest, AnInterstitialTakesTheBannersPlaceAndGivesItBack) {
    StartAds();
    Ads::DisplayBanner("gameplay", Result());
    EXPECT_TRUE(IsBannerOnScreen());
    EXPECT_THAT(Heard(), ElementsAre("banner try", "banner loaded", "banner opened", "Success"));
    EXPECT_EQ(Ads::InterstitialPlacement(), "Unknown");

    Ads::ShowInterstitialVideo("inter_win", Result());
    RunFor(1.9s);
    // After 1.9 seconds the ad still has no button to close it, so the tap below lands on the ad
    // and counts as a click.
    EXPECT_THAT(Inspection::ReachableButtons(), IsEmpty());
    Tap(Screen::Size() / 2.0f);
    Ads::ShowRewardVideo("too_many", Result());
    // A second ad is refused while one is open, without a "try" of its own.
    EXPECT_THAT(Heard(), ElementsAre("banner closed", "try", "opened", "clicked", "NotAvailable"));
    EXPECT_FALSE(IsBannerOnScreen());

    Click("AdClose");
    EXPECT_TRUE(IsBannerOnScreen());
    // The banner is back before the closing is reported, and needs no new load. The last "loaded"
    // is the next interstitial.
    EXPECT_THAT(Heard(), ElementsAre("banner try", "banner opened", "closed", "Success", "loaded"));
    // The placement outlives the ad.
    EXPECT_EQ(Ads::InterstitialPlacement(), "inter_win");
}

TEST_F(AdShowingTest, ARewardedVideoPaysOnlyWhenWatched) {
    struct Case {
        const char* behaviour;
        const char* button;
        std::vector<std::string> events;
    };
    const Case cases[]{
        {"ok", "AdClose", {"try", "opened", "reward", "closed", "Success", "loaded"}},
        {"ok", "AdSkip", {"try", "opened", "closed", "Skip", "loaded"}},
        {"late-reward", "AdClose", {"try", "opened", "reward", "closed", "Success", "loaded"}},
        {"late-reward", "AdSkip", {"try", "opened", "closed", "Skip", "loaded"}},
        {"display-fails", nullptr, {"try", "Error", "failed", "loaded"}},
    };
    for (const auto& [behaviour, button, events] : cases) {
        StartAds(Json{{"ads", behaviour}}.dump());
        Ads::ShowRewardVideo("life_recovery", Result());
        if (button)
            Click(button);
        // Leaves time for a late reward and for the next load, which ends every sequence.
        RunFor(5s);
        EXPECT_EQ(Heard(), events) << behaviour;
        EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "life_recovery"));
    }
}

TEST_F(AdShowingTest, ACloseWaitsHalfASecondForItsReward) {
    StartAds();
    const auto rewardAfterClosing = [this](Seconds delay) {
        Ads::ShowRewardVideo("life_recovery", Result());
        Click("AdSkip");
        // Drops "try" and "opened", so that what is returned begins with the closing.
        Heard();
        RunFor(delay);
        services::IAdMediation::Get().Rewarded().OnReceivedReward.Raise({});
        RunFrames(3);
        return Heard();
    };
    // The closing is still held back at 0.2 seconds, so the reward goes first and turns the skip
    // into a success.
    EXPECT_THAT(rewardAfterClosing(0.2s), ElementsAre("reward", "closed", "Success", "loaded"));
    // At 0.7 seconds the ad has already ended as skipped. The reward is still passed on, but the
    // result stays as it was.
    EXPECT_THAT(rewardAfterClosing(0.7s), ElementsAre("closed", "Skip", "loaded", "reward"));
}

TEST_F(AdShowingTest, TheBannerComesBackWhenAnAdFailsToShow) {
    StartAds(R"({"ads": "display-fails"})");
    Ads::DisplayBanner("gameplay");
    ASSERT_TRUE(IsBannerOnScreen());
    Ads::ShowInterstitialVideo("inter_win");
    EXPECT_TRUE(IsBannerOnScreen());
}

TEST_F(AdShowingTest, OfflineOnlyABannerThatHasLoadedShows) {
    StartAds();
    Ads::DisplayBanner("gameplay");
    Ads::HideBanner();
    // The banner loads in the time that this check runs, although it is hidden. The offline part
    // below depends on that.
    EXPECT_FALSE(IsBannerOnScreen());
    Heard();

    services::Network::SetReachable(false);
    Ads::ShowInterstitialVideo("inter_win", Result());
    // The interstitial is refused although it had time to load, and without a "try".
    EXPECT_THAT(Heard(), ElementsAre("NoInternet"));
    Ads::DisplayBanner("gameplay");
    EXPECT_TRUE(IsBannerOnScreen());
}

TEST_F(AdShowingTest, APageAndTheFormEachLockAllButRewardedVideos) {
    Launch(R"({"consent": "required"})");
    Click("Accept");
    Click("ConsentAccept");
    RunFor(1s);
    Ads::DisplayBanner("gameplay");
    ASSERT_TRUE(IsBannerOnScreen());

    sdk::VosselWrapper::ShowPrivacyPolicy();
    EXPECT_FALSE(IsBannerOnScreen());
    // The form opens on top of the page, so two locks are held at once. Accepting the form
    // releases one, and the page still keeps the banner away.
    sdk::VosselWrapper::ShowUpdateConsentForm();
    Click("ConsentAccept");
    EXPECT_FALSE(IsBannerOnScreen());
    EXPECT_FALSE(Ads::IsAdAvailable(AdType::Interstitial, "test"));
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::RewardedVideo, "test"));

    Click("Close");
    EXPECT_TRUE(IsBannerOnScreen());
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "test"));

    // With the page closed, the form has to hide the banner by itself.
    sdk::VosselWrapper::ShowUpdateConsentForm();
    EXPECT_FALSE(IsBannerOnScreen());
}

TEST_F(AdShowingTest, WithoutAManagerTheFacadeOnlyLogsAndAfterDisposalItIsHookedAfresh) {
    // The log level is lowered to Info because the line that LockAd writes would otherwise be at
    // risk of being filtered out.
    LaunchToEnd("{}", R"({"core": {"isAdvertisingEnabled": false}, "logging": {"releaseBuildLogLevel": "Info"}})");
    logLines.clear();
    EXPECT_FALSE(Ads::IsAdAvailable(AdType::RewardedVideo, "test"));
    // Asking for availability is silent, locking logs at info level and showing logs an error.
    EXPECT_THAT(logLines, IsEmpty());
    Ads::LockAd(AdType::Banner, "test");
    Ads::ShowRewardVideo("test");
    EXPECT_THAT(logLines,
                ElementsAre("Vossel:I: Advertising not initialised.", "Vossel:E: Advertising not initialised."));
    TakeErrors();

    StartAds();
    // The ad itself still opens and closes after this, but the facade no longer passes its events
    // on.
    sdk::Vossel::Require<Ads>().Dispose();
    Ads::ShowInterstitialVideo("test");
    Click("AdClose");
    EXPECT_THAT(Heard(), IsEmpty());

    RunFor(0.5s);
    // Constructing a facade hooks it to the manager again. One closing must then be heard once,
    // not twice.
    const Ads again;
    std::vector<AdType> closed;
    Ads::OnAdClosed->Subscribe(Lifetime::Endless(), [&](AdType type) { closed.push_back(type); });
    Ads::ShowInterstitialVideo("test");
    Click("AdClose");
    EXPECT_THAT(closed, ElementsAre(AdType::Interstitial));
}

TEST_F(AdShowingTest, EveryLockNeedsItsOwnUnlock) {
    StartAds();
    Ads::LockAd(AdType::Interstitial, "tutorial");
    Ads::LockAd(AdType::Interstitial, "tutorial");
    // Two locks of one name need two unlocks, so one is left. The unlock below has a name that
    // holds no lock and must not release it.
    Ads::UnlockAd(AdType::Interstitial, "tutorial");
    Ads::UnlockAd(AdType::Interstitial, "never locked");
    EXPECT_FALSE(Ads::IsAdAvailable(AdType::Interstitial, "test"));
    Ads::UnlockAd(AdType::Interstitial, "tutorial");
    EXPECT_TRUE(Ads::IsAdAvailable(AdType::Interstitial, "test"));

    // A lock takes one kind at a time. The two combined have the value 6, which matches no single
    // kind and is logged as an error.
    Ads::LockAd(AdType::Interstitial | AdType::Banner, "both");
    EXPECT_THAT(TakeErrors(), ElementsAre("Vossel:E: 6 is not implemented!"));
}

} // namespace
} // namespace pindra::tests
