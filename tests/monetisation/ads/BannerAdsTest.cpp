/*
 * Checks how a banner place is shared between the SDK's banner and the game's own house ad.
 * ShowBanner and HideBanner come from the game, while the news that a banner has loaded comes as
 * an event of the SDK; the service has to agree with both in whatever order they arrive. A fake
 * SDK records the requests, and the active state of the house ad's object tells what fills the
 * place.
 */
#include "framework/saves/SaveLoadService.h"
#include "game_support/EconomyTest.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/ads/SaveDataAds.h"
#include "sdk/wrapper/VosselWrapper.h"
#include "sdk/wrapper/VosselWrapperEntityMock.h"
#include "services/Network.h"

namespace pindra::tests {
namespace {

using namespace monetisation;
using sdk::AdType;

// Has a banner only when the test says so, and remembers what it was told to show.
struct BannerSdk final : sdk::VosselWrapperEntityMock {
    bool IsAdAvailable(AdType adType, const std::string&) override { return adType == AdType::Banner && hasBanner; }
    void DisplayBanner(const std::string& placement) override { shown = placement; }
    void HideBanner() override {
        shown.reset();
        // An empty shown cannot tell a hide from no call at all, so hides are counted as well.
        ++hideCount;
    }

    bool hasBanner = false;
    std::optional<std::string> shown;
    int hideCount = 0;
};

class BannerAdsTest : public EconomyTest {
protected:
    BannerAdsTest() {
        Boot();
        auto entity = std::make_unique<BannerSdk>();
        // The reference is taken before the wrapper receives ownership; moving the unique_ptr
        // leaves the object where it is, so it stays valid.
        sdk = *entity;
        sdk::VosselWrapper::UseEntity(std::move(entity));

        SceneObject& root = CreateObject("Banner");
        houseAd = root.CreateChild("HouseAd");
        houseAd->SetActive(false);
        // The service is added after the fake is in place and the house ad is inactive, so that it
        // starts with both.
        banner = root.AddComponent<BannerAdsService>(houseAd);
        RunFrames();
    }

    bool IsHouseAdShown() const { return houseAd->IsActiveSelf(); }

    Ref<BannerSdk> sdk;
    Ref<SceneObject> houseAd;
    Ref<BannerAdsService> banner;
};

// Offline, the SDK is asked all the same, so that it loads a banner as soon as it can.
TEST_F(BannerAdsTest, TheHouseAdStandsInUntilTheSdkHasABannerAndNeverAfter) {
    sdk->hasBanner = true;
    services::Network::SetReachable(false);
    banner->ShowBanner(AdsPlacementKey::Banner);
    EXPECT_TRUE(IsHouseAdShown());
    // The house ad is visible, yet the request has already gone out to the SDK.
    EXPECT_EQ(sdk->shown, AdsPlacementKey::Banner);

    services::Network::SetReachable(true);
    // The load of another ad type must not clear the house ad away.
    sdk->OnAdLoaded().Raise(AdType::Interstitial);
    EXPECT_TRUE(IsHouseAdShown());
    sdk->OnAdLoaded().Raise(AdType::Banner);
    EXPECT_FALSE(IsHouseAdShown()) << "the real banner takes the house ad's place";
    EXPECT_EQ(sdk->shown, AdsPlacementKey::Banner);

    banner->HideBanner();
    EXPECT_EQ(sdk->shown, std::nullopt);
    sdk->hasBanner = false;
    // The SDK now says it has no banner, but one has loaded before, so the request goes to it and
    // the house ad does not come back.
    banner->ShowBanner("elsewhere");
    EXPECT_FALSE(IsHouseAdShown());
    EXPECT_EQ(sdk->shown, "elsewhere");
}

// What the SDK was asked for behind the house ad goes with it.
TEST_F(BannerAdsTest, HidingTheHouseAdHidesTheBannerAskedForBehindIt) {
    sdk->hasBanner = true;
    services::Network::SetReachable(false);
    banner->ShowBanner(AdsPlacementKey::Banner);
    banner->HideBanner();
    EXPECT_FALSE(IsHouseAdShown());
    EXPECT_EQ(sdk->shown, std::nullopt);

    sdk->OnAdLoaded().Raise(AdType::Banner);
    EXPECT_EQ(sdk->shown, std::nullopt) << "it stays hidden until the next show";
    banner->ShowBanner(AdsPlacementKey::Banner);
    // The load was noted although nothing was on show, so this show goes straight to the real
    // banner.
    EXPECT_FALSE(IsHouseAdShown());
    EXPECT_EQ(sdk->shown, AdsPlacementKey::Banner);
}

// As when the build has no advertising at all.
TEST_F(BannerAdsTest, AnSdkWithoutBannersIsNeverAsked) {
    for (const bool isReachable : {false, true}) {
        services::Network::SetReachable(isReachable);
        banner->ShowBanner(AdsPlacementKey::Banner);
        EXPECT_TRUE(IsHouseAdShown());
        banner->HideBanner();
        EXPECT_FALSE(IsHouseAdShown());
    }
    EXPECT_EQ(sdk->shown, std::nullopt);
    // The SDK was not asked to show anything, so hiding the house ad must not reach it either.
    EXPECT_EQ(sdk->hideCount, 0);
}

TEST_F(BannerAdsTest, ABannerThatLoadsWhileNoneShowsStaysHiddenUntilTheNextShow) {
    sdk->OnAdLoaded().Raise(AdType::Banner);
    // No place is open for the banner, so the SDK is told to hide it at once.
    EXPECT_EQ(sdk->hideCount, 1);
    sdk->OnAdLoaded().Raise(AdType::Banner);
    EXPECT_EQ(sdk->hideCount, 1) << "only the first load counts";
    EXPECT_EQ(sdk->shown, std::nullopt);

    // The fake still answers that no banner is available; the earlier load event is what counts
    // here.
    banner->ShowBanner(AdsPlacementKey::Banner);
    EXPECT_EQ(sdk->shown, AdsPlacementKey::Banner);
    EXPECT_FALSE(IsHouseAdShown());
}

TEST_F(BannerAdsTest, AfterNoAdsNothingShowsAtAll) {
    // The flag is set after the service has started, so it has to be looked up at the time of the
    // show.
    ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->Data().IsNoAdsActivated.SetValue(true);
    banner->ShowBanner("elsewhere");
    EXPECT_FALSE(IsHouseAdShown());

    // A banner that loads where the house ad would have been has no place to take.
    sdk->hasBanner = true;
    sdk->OnAdLoaded().Raise(AdType::Banner);
    EXPECT_EQ(sdk->shown, std::nullopt);
}

} // namespace
} // namespace pindra::tests
