/*
 * Follows interstitials and rewarded videos from request to answer, and the play time that is
 * summed up ahead of the first interstitial. A show is started as a task that nobody waits for;
 * the test raises the SDK's events by hand, and the task leaves its result in _answer. The loading
 * popup covers exactly the time in between, which AnswerAfter checks on each call.
 */
#include "economy/app/PanelNames.h"
#include "framework/saves/SaveLoadService.h"
#include "framework/ui/UI.h"
#include "game_support/EconomyTest.h"
#include "monetisation/ads/AdsMinDelayService.h"
#include "monetisation/ads/VideoAdsService.h"
#include "sdk/wrapper/VosselWrapper.h"
#include "sdk/wrapper/VosselWrapperEntityMock.h"
#include "services/Network.h"

namespace pindra::tests {
namespace {

using namespace monetisation;
using sdk::AdType;

// The test says how each show ends.
struct ScriptedSdk final : sdk::VosselWrapperEntityMock {
    bool IsAdAvailable(AdType, const std::string&) override { return hasAds; }
    // The shows do nothing, so a request stays open until the test raises an event for it.
    void ShowInterstitialVideo(const std::string&) override {}
    void ShowRewardVideo(const std::string&) override {}

    bool hasAds = true;
};

class VideoAdsTest : public EconomyTest {
protected:
    VideoAdsTest() {
        Boot();
        auto entity = std::make_unique<ScriptedSdk>();
        sdk = *entity;
        // The service is unloaded before the SDK is exchanged and loaded after it, so that it
        // listens to the new entity's events. Ads also fills _ads, which the Load below relies on.
        Ads().UnLoad();
        sdk::VosselWrapper::UseEntity(std::move(entity));
        _ads->Load();
    }

    VideoAdsService& Ads() { return *(_ads = ResolveService<VideoAdsService>()); }
    static bool IsLoading() { return UI::Instance()->IsPopupShown(economy::PopupName::LoadingPopup); }

    // Both are true when the show began.
    bool ShowInterstitial() { return Begin(AwaitInterstitial()); }
    bool ShowRewarded() { return Begin(AwaitRewarded()); }

    // An empty answer means the show is still open; otherwise it says whether the ad was shown or
    // the reward earned.
    std::optional<bool> AnswerAfter(Seconds duration) {
        RunFor(duration);
        EXPECT_NE(IsLoading(), _answer.has_value());
        return _answer;
    }

    Ref<ScriptedSdk> sdk;

private:
    bool Begin(Task<> show) {
        _answer.reset();
        std::move(show).Forget();
        // The task runs on by itself from here, so the popup is what tells whether a show has
        // begun or was refused.
        return IsLoading();
    }

    Task<> AwaitInterstitial() { _answer = (co_await Ads().AsyncShowInterstitial("place", true)).IsShown; }
    Task<> AwaitRewarded() { _answer = (co_await Ads().AsyncShowRewarded("place")).IsRewarded; }

    Ref<VideoAdsService> _ads;
    std::optional<bool> _answer;
};

TEST_F(VideoAdsTest, OnlyAShownInterstitialHoldsTheNextOneBack) {
    ASSERT_TRUE(ShowInterstitial());
    sdk->OnAdShowFailed().Raise(AdType::Interstitial);
    EXPECT_EQ(AnswerAfter(0.1s), false);

    ASSERT_TRUE(ShowInterstitial());
    // The close of another ad type must leave the interstitial open.
    sdk->OnAdClosed().Raise(AdType::Banner);
    EXPECT_EQ(AnswerAfter(1s), std::nullopt);
    sdk->OnAdClosed().Raise(AdType::Interstitial);
    EXPECT_EQ(AnswerAfter(44s), true);
    // There is a single event for two shows, as the failed one reports no completion.
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("complete_show_interstitial")));

    EXPECT_FALSE(ShowInterstitial());
    // At 44 s after the close a show is refused, and at 45.1 s the next one may begin.
    EXPECT_EQ(AnswerAfter(1.1s), false);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(VideoAdsTest, ARewardMayComeShortlyAfterTheCloseAndThenHoldsInterstitialsBack) {
    ASSERT_TRUE(ShowRewarded());
    sdk->OnAdClosed().Raise(AdType::RewardedVideo);
    // With no reward 0.4 s after the close the answer is no; below, a reward after 0.2 s still
    // counts.
    EXPECT_EQ(AnswerAfter(0.4s), false);

    ASSERT_TRUE(ShowRewarded());
    sdk->OnAdClosed().Raise(AdType::RewardedVideo);
    EXPECT_EQ(AnswerAfter(0.2s), std::nullopt);
    sdk->OnRewardedVideoAdRewarded().Raise();
    EXPECT_EQ(AnswerAfter(0.2s), true);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("complete_show_rewarded")));
    EXPECT_FALSE(ShowInterstitial());
}

TEST_F(VideoAdsTest, SkippingStandsInForARewardedAdButNeitherForAnInterstitialNorTheNetwork) {
    sdk->hasAds = false;
    EXPECT_FALSE(ShowRewarded());
    Ads().SetSkipAds(true);
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_TRUE(ShowRewarded());
    // No SDK event is raised here: with ads skipped the reward comes by itself.
    EXPECT_EQ(AnswerAfter(0.6s), true);

    services::Network::SetReachable(false);
    EXPECT_FALSE(ShowRewarded());
}

using AdsMinDelayTest = EconomyTest;

TEST_F(AdsMinDelayTest, TimeOfPlayIsSummedOverRunsUntilTheMinimumIsReached) {
    // Losing focus makes the service write its time, so the saved value is read after each such
    // break.
    const auto leaveAfter = [this](Seconds duration) {
        RunFor(duration);
        SetFocused(false);
        SetFocused(true);
        return ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->Data().AdsPassedDelayInSec.Value();
    };
    options.initialPreferences = {{"AdsPassedDelayInSec", 895}};
    Boot();
    EXPECT_EQ(leaveAfter(2.2s), 897);
    // The two stretches bring 895 to 899, one second short of the 900 needed.
    EXPECT_EQ(leaveAfter(2.2s), 899);
    EXPECT_FALSE(ResolveService<AdsMinDelayService>().IsReachedMinDelay());

    Boot();
    // The new run goes on from the saved 899 and reaches 900; the run after it adds nothing more.
    EXPECT_EQ(leaveAfter(1.2s), 900);
    EXPECT_TRUE(ResolveService<AdsMinDelayService>().IsReachedMinDelay());

    Boot();
    EXPECT_EQ(leaveAfter(2s), 900);

    // A record from elsewhere can hold a time below nothing, which must not put the first interstitial off.
    options.initialPreferences = {{"SaveDataAds", R"({"AdsPassedDelayInSec":{"Value":-5000},"Version":"1.0"})"}};
    Boot();
    // The -5000 counts as 0, so 2.2 s of play give 2.
    EXPECT_EQ(leaveAfter(2.2s), 2);
}

} // namespace
} // namespace pindra::tests
